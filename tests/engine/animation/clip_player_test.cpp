/*
 * Plays clips whose channel writes into a field of the fixture and whose events append letters to
 * a string, so pose and event order can be read directly.
 */
#include "engine/animation/clip_player.h"

#include "support/scene_test.h"

namespace {

class ClipPlayerTest : public SceneTest {
 protected:
  ClipPlayer& SpawnPlaying(Clip clip) {
    clip.name = "clip";
    // Before the first key, at 0.1 s, the channel holds that key's value of 1.
    clip.channels = {{[this](float now) { value = now; }, {{0.1f, 1}, {0.3f, 3, Ease::Linear}}}};
    return Spawn<ClipPlayer>([&](ClipPlayer& player) {
      player.clips = {clip};
      player.playOnEnable = "clip";
    });
  }

  float value = 0;
  std::string said;
};

TEST_F(ClipPlayerTest, PosesAtOnceFollowsItsKeysAndEndsOnItsLastValue) {
  ClipPlayer& player = SpawnPlaying({.duration = 0.3f, .events = {{0.3f, [&] { said += 'e'; }}}});
  EXPECT_EQ(value, 1);
  game.Frames(12);
  // Twelve frames are 0.2 s, halfway between the keys at 0.1 and 0.3, hence 2.
  EXPECT_NEAR(value, 2, 1e-4);
  game.Frames(6);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(said, "e");
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_THROW(player.Play("other"), std::invalid_argument);
}

TEST_F(ClipPlayerTest, ALongFrameRunsTheEventsOfEveryLoopUntilOneDisablesThePlayer) {
  // Declared ahead of the event that uses it; the event touches it only from the fifth letter on,
  // when the spawn has long filled it.
  Ref<ClipPlayer> player;
  const auto first = [&] {
    said += 'a';
    if (said.size() > 4) player->GetNode().SetActive(false);
  };
  player = SpawnPlaying(
      {.duration = 0.1f, .events = {{0.05f, [&] { said += 'b'; }}, {0, first}}, .loop = true});
  Time::SetScale(100);
  game.Frames();
  // The events run by time, not in the order listed. The fifth letter falls at 0.2 s, as the third
  // loop starts, and nothing may follow it within the same frame.
  EXPECT_EQ(said, "ababa");
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
