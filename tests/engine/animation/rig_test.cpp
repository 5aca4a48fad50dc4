/*
 * Writes a small rig and a shared motion file to a temporary assets folder, then loads the rig and
 * judges it by the pixels it draws and the callbacks it makes. Poses are checked by the colour at
 * chosen places, and events by the letters they add to a string. The last test breaks the rig
 * description one field at a time and checks the error message.
 */
#include "engine/animation/rig.h"

#include "engine/drawing/drawing_test.h"
#include "platform/startup_error.h"

namespace {

// The red quarter hangs on a bone whose joint is the centre of the picture.
constexpr std::string_view FIGURE = R"({
  "art": "quarters",
  "bones": [{"name": "root", "at": [200, 400]}, {"name": "arm", "parent": "root", "at": [200, 200]}],
  "slots": [{"name": "lower", "bone": "root"}, {"name": "upper", "bone": "arm"}],
  "skins": {"plain": {}, "other": {"recolor": "swap", "parts": {"upper": "lower"}}},
  "points": {"top": [300, 0]},
  "motions": ["shared"],
  "animations": {
    "turn": {"duration": 0.5, "bones": {"arm": {"rotation": [[0, 0], [0.5, 90]]}}},
    "hit": {"duration": 0.1, "events": [{"time": 0.1, "name": "b"}, {"time": 0.05, "name": "a"}]}
  }
})";

// The figure has a "turn" of its own, which wins over this one of 9 s. "lift" also moves a bone
// the figure lacks; in a shared motion that is passed over, while in the rig's own animations it
// is an error.
constexpr std::string_view SHARED = R"({
  "turn": {"duration": 9},
  "lift": {"duration": 1, "bones": {"root": {"y": [[0, 200]]}, "tail": {"x": [[0, 1]]}},
           "slots": {"lower": {"alpha": [[0, 0]]}}}
})";

class RigTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    std::filesystem::create_directories(assets.Path() / "rigs/motions");
    WriteFileAtomically(assets.Path() / "rigs/figure.json", FIGURE);
    WriteFileAtomically(assets.Path() / "rigs/motions/shared.json", SHARED);
  }

  static Rig& AddFigure() { return Root().AddChild("Figure").Add<Rig>("figure"); }

  // The callbacks are set after Play has returned, so they hear what happens from the next frame
  // on. The returned track lets a test change its speed or replace a callback.
  RigTrack& PlayHit(Rig& rig, bool loop) {
    RigTrack& track = rig.Play(0, "hit", loop);
    track.onEvent = [this](std::string_view name) { said += name; };
    track.onComplete = [this] { said += '.'; };
    return track;
  }

  std::string said;
};

TEST_F(RigTest, BonesTurnAboutTheirJointsAndCarryTheirChildren) {
  Rig& rig = AddFigure();
  // Points are measured from the root at [200, 400], 100 picture units to one world unit with y
  // turned upwards: (300 - 200) / 100 = 1 and (400 - 0) / 100 = 4.
  EXPECT_EQ(rig.Point("top"), Vec2(1, 4));
  EXPECT_EQ(At(-10, 30), RED);
  EXPECT_EQ(At(10, 10), BLUE);

  rig.Play(0, "turn", false);
  game.Wait(1);
  // A quarter turn anticlockwise about the joint at (0, 20) takes the red from (-10, 30) to (-10,
  // 10). The finished animation keeps its last pose.
  EXPECT_EQ(At(-10, 10), RED);
  EXPECT_EQ(At(-10, 30), BLACK);

  rig.Play(3, "lift", true);
  game.Wait(1);
  // Track 3 raises the root by 200 picture units, 20 pixels here, and the turned arm goes with it
  // while track 0 still holds the turn.
  EXPECT_EQ(At(-10, 30), RED);
  EXPECT_EQ(At(-10, 10), BLACK);
  // The lift sets the lower slot's alpha to 0, so no blue is left.
  EXPECT_EQ(Count(BLUE), 0);
}

TEST_F(RigTest, AClearedPoseHoldsUntilItIsResetOrReplaced) {
  Rig& rig = AddFigure();
  for (const bool isReplaced : {false, true}) {
    rig.Play(3, "lift", true);
    rig.ClearTracks();
    game.Wait(1);
    EXPECT_EQ(rig.Playing(3), "");
    // The red normally shows at height 30; the lift of 20 pixels is still in force although no
    // track plays.
    EXPECT_EQ(At(-10, 50), RED);

    if (isReplaced) {
      // "hit" moves no bone, so the rig can only go back to its setup pose, and it does so
      // gradually.
      rig.Play(0, "hit", false);
      EXPECT_EQ(At(-10, 50), RED) << "the old pose fades";
    } else {
      rig.SetToSetupPose();
    }
    game.Wait(0.2);
    EXPECT_EQ(At(-10, 30), RED);
    EXPECT_EQ(At(10, 10), BLUE);
  }
}

TEST_F(RigTest, ASkinSwapsColoursAndParts) {
  Rig& rig = AddFigure();
  rig.SetSkin("other");
  EXPECT_EQ(At(10, 10), GREEN);
  // The upper slot now draws the lower part, which leaves the upper left corner empty.
  EXPECT_EQ(At(-10, 30), BLACK);
  EXPECT_THROW(rig.SetSkin("none"), std::invalid_argument);
}

TEST_F(RigTest, EventsComeOnTimeAndALongFrameSkipsNone) {
  Rig& rig = AddFigure();
  // At half speed the event at 0.05 s comes after 0.1 s, which is the sixth frame.
  PlayHit(rig, false).timeScale = 0.5f;
  game.Frames(5);
  EXPECT_EQ(said, "");
  game.Frames();
  EXPECT_EQ(said, "a");
  game.Wait(1);
  EXPECT_EQ(said, "ab.");

  PlayHit(rig, true);
  Time::SetScale(100);
  game.Frames();
  // The frame adds three whole loops and no fourth "a", although the scale is 100: a single
  // frame's time is capped, here between 0.3 and 0.35 s.
  EXPECT_EQ(said, "ab.ab.ab.ab.");
}

TEST_F(RigTest, NothingFollowsACallbackThatEndsItsTrack) {
  const std::vector<std::function<void(Rig&)>> endings{
      [](Rig& rig) { rig.ClearTracks(); },
      [](Rig& rig) { rig.Play(0, "hit", true); },
      [](Rig& rig) { rig.GetNode().SetActive(false); },
  };
  Time::SetScale(100);
  for (const auto& end : endings) {
    said.clear();
    Rig& rig = AddFigure();
    // Forty characters outgrow the usual small-string buffer, so the word lives on the heap and
    // belongs to the callback. It is read after the track has been ended, which requires the
    // callback to outlive its own track.
    PlayHit(rig, true).onEvent = [&, word = std::string(40, 'x')](std::string_view) {
      end(rig);
      said += word.back();
    };
    game.Frames(3);
    EXPECT_EQ(said, "x");
  }
}

TEST_F(RigTest, AFaultNamesTheFileAndTheField) {
  // Each row gives the place to change, the new value and the field the message must name. The two
  // can differ: renaming a slot to "hat" is reported under the skin that has no part for it. A
  // parent must be listed before its child, so "arm" cannot be the root's parent.
  const std::vector<std::array<std::string, 3>> faults{
      {"/art", R"("missing")", "art"},
      {"/bones/0/parent", R"("arm")", "bones[0].parent"},
      {"/bones/1/name", R"("root")", "bones[1].name"},
      {"/slots/1/bone", R"("leg")", "slots[1].bone"},
      {"/slots/0/name", R"("hat")", "skins.plain, slots[0]"},
      {"/skins/other/parts/hat", R"("upper")", "skins.other.parts.hat"},
      {"/motions/0", R"("missing")", "motions[0]"},
      {"/animations/hit/duration", "0", "animations.hit.duration"},
      {"/animations/hit/events/0/time", "2", "animations.hit.events[0]"},
      {"/animations/turn/bones/leg", "{}", "animations.turn.bones.leg"},
      {"/animations/turn/bones/arm/z", "[[0, 0]]", "animations.turn.bones.arm.z"},
      {"/animations/turn/bones/arm/x", "[]", "animations.turn.bones.arm.x"},
      {"/animations/turn/bones/arm/x", "[[1, 0], [0, 0]]", "animations.turn.bones.arm.x"},
      {"/animations/turn/bones/arm/x", R"([[0, 0, "Odd"]])", "animations.turn.bones.arm.x[0]"},
  };
  for (const auto& [place, value, field] : faults) {
    // Parsed afresh for each row, so faults do not add up.
    Json file = ParseJson(FIGURE);
    file[Json::json_pointer(place)] = ParseJson(value);
    WriteFileAtomically(assets.Path() / "rigs/bad.json", DumpJson(file));
    // The closing colon keeps a fault in a whole list, "arm.x", from being matched by one in its
    // first key, "arm.x[0]".
    EXPECT_THAT([] { Rig rig("bad"); }, testing::ThrowsMessage<StartupError>(
                                            testing::HasSubstr("bad.json: " + field + ":")));
  }
}

}  // namespace
