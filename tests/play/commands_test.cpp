/*
 * Sends command lines to a small scene and checks the JSON answers, the recorded clicks and the
 * frame count. Two buttons share a name so that numbering, covering and hiding can be told apart,
 * and each click notes the index of its button.
 */
#include "play/driver/commands.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "framework/theme/theme.h"
#include "platform/json/json_text.h"
#include "support/scene_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Two buttons of one name, one above the other, and a label.
class CommandsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    for (const float y : {400.f, -400.f}) {
      Button& button = theme::AddButton(Ui(), "Panel.btn", place::Center({0, y}, {400, 200}),
                                        {.sound = theme::ClickSound::Silent});
      // The index is captured before the button is added to the list, so the upper button notes 0
      // and the lower one 1.
      button.onClick.AddListener([this, index = buttons.size()] { clicks.push_back(index); });
      buttons.push_back(&button.GetNode());
    }
    theme::AddLabel(Ui(), "Panel.txt", place::Sized({400, 100}), "<b>Hello</b>");
  }

  void Do(const std::string& line) {
    EXPECT_EQ(DumpJson(RunCommand(game, line)), R"({"ok":true})") << line;
  }
  bool IsRefused(const std::string& line) {
    const Json answer = RunCommand(game, line);
    return answer.size() == 1 && answer.contains("error");
  }

  std::vector<Node*> buttons;
  std::vector<std::size_t> clicks;
};

}  // namespace

TEST_F(CommandsTest, SeeListsWhatIsShownAndWhereAFingerReachesIt) {
  Time::SetScale(1.5f);
  // The scene is drawn at half size, so a button 400 units above the middle of a 960 pixel window
  // lies at 480 - 200 = 280, and its twin at 680. The label is alone in its name and so gets no
  // number.
  EXPECT_EQ(RunCommand(game, "see"), ParseJson(R"({
    "scene": "TestScene", "timeScale": 1.5, "popups": [],
    "texts": [{"name": "Panel.txt", "text": "Hello"}],
    "controls": [{"name": "Panel.btn#0", "x": 270, "y": 280},
                 {"name": "Panel.btn#1", "x": 270, "y": 680}],
    "units": []})"));
}

TEST_F(CommandsTest, TapsGoByNameOrPixelAndADragAwayIsNoClick) {
  for (const char* line : {"tap Panel.btn#1", "  tap 270 280\r", "tap 5 5", "press Panel.btn#0",
                           "move 5 5", "release", "press 270 680"}) {
    Do(line);
  }
  // The taps on #1 and on pixel 270 280 click; the one at 5 5 meets no button, and the press on #0
  // is released elsewhere. The last press is still held, so its click comes with the release
  // below.
  EXPECT_THAT(clicks, ElementsAre(1, 0));
  EXPECT_TRUE(Input::IsPressed());
  Do("release");
  EXPECT_THAT(clicks, ElementsAre(1, 0, 1));
}

TEST_F(CommandsTest, AHiddenOrCoveredControlIsAnErrorAndItsNeighbourKeepsItsName) {
  buttons[0]->SetActive(false);
  EXPECT_TRUE(IsRefused("tap Panel.btn#0"));
  EXPECT_EQ(RunCommand(game, "see")["controls"][0]["name"], "Panel.btn#1");

  theme::AddDimmer(Ui(), "Dimmer");
  EXPECT_TRUE(IsRefused("tap Panel.btn#1"));
  EXPECT_TRUE(IsRefused("press Panel.btn#1"));
  // A tap by pixel names no control, so it succeeds even though the dimmer takes it.
  Do("tap 270 680");
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(CommandsTest, AMalformedCommandIsAnErrorAndRunsNoFrame) {
  for (const char* line : {"", "fly", "wait", "wait soon", "wait 1s", "wait -1", "wait nan",
                           "wait 1e99", "wait 1 2", "tap", "tap Nobody.btn", "tap 1 two",
                           "tap 1 2 3", "move 1", "see all", "shot", "shot /no/such/folder.png"}) {
    EXPECT_TRUE(IsRefused(line)) << line;
  }
  EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(CommandsTest, WaitingRunsSixtyFramesASecondButNoneWhilePaused) {
  Do("wait 0.5");
  EXPECT_EQ(Time::FrameCount(), 30);

  Do("pause");
  Do("wait 10");
  EXPECT_TRUE(IsRefused("tap Panel.btn#0"));
  EXPECT_EQ(Time::FrameCount(), 30);
  // 30 frames played and 600 paused ones add up to 10.5 seconds; the tolerance is for the rounding
  // of sixtieths.
  EXPECT_NEAR(Time::RealSinceStartup(), 10.5, 1e-6);

  Do("resume");
  Do("tap Panel.btn#0");
  EXPECT_THAT(clicks, ElementsAre(0));
}
