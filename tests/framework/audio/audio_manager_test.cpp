/*
 * Drives the audio manager inside a running scene and reads back which clips its sources hold and
 * play. The fixture points the global sound settings at its own two flags, so a test flips a flag
 * and later requests see the new value. Effects are read from the sources on the manager's node,
 * while music is checked through musicSource, which that list does not contain.
 */
#include "framework/audio/audio_manager.h"

#include "framework/audio/sound_settings.h"
#include "framework/audio/vibrate.h"
#include "framework/signals/game_signal.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public SceneTest {
 protected:
  void SetUpRun(Runtime&) override {
    SoundSettings::Current().isSoundOn = [this] { return isSoundOn; };
    SoundSettings::Current().isVibrateOn = [this] { return isVibrateOn; };
  }

  static std::vector<std::string> PlayingEffects() {
    std::vector<std::string> names;
    for (const AudioSource* source : AudioManager::Instance().GetNode().GetAll<AudioSource>()) {
      if (source->IsPlaying()) names.push_back(source->clip.Name());
    }
    return names;
  }

  bool isSoundOn = true;
  bool isVibrateOn = true;
};

TEST_F(AudioManagerTest, EverySoundHasItsFile) {
  const AudioManager& audio = AddAudioManager(Root());
  EXPECT_EQ(audio.audioInfos.size(), 16);
  for (const AudioInfo& info : audio.audioInfos) {
    // The at(0) sits inside the check, so an entry without a clip reference fails under its own
    // name instead of ending the test.
    EXPECT_NO_THROW(AudioClip(info.clipReferences.at(0).address)) << info.name;
  }
}

TEST_F(AudioManagerTest, HomeMusicLoopsFromTheStartAndReturnsAfterABattle) {
  AudioManager& audio = AddAudioManager(Root());
  game.Frames(2);
  EXPECT_EQ(audio.musicSource->clip.Name(), "home_sound");
  EXPECT_TRUE(audio.musicSource->loop);
  audio.PlayMusic(AudioType::BattleSound);
  game.Frames();
  EXPECT_EQ(audio.musicSource->clip.Name(), "battle_sound");
  // No frame passes before the next check, so the home clip must be back by the time the dispatch
  // returns.
  GameSignal::Battle().OnEndBattle.Dispatch();
  EXPECT_EQ(audio.musicSource->clip.Name(), "home_sound");
}

TEST_F(AudioManagerTest, EffectsThatWaitForTheirClipsKeepTheirSourcesAndTheRestAreSkipped) {
  AudioManager& audio = AddAudioManager(Root());
  audio.maxSource = 3;
  // Four requests meet three sources: both wins and the lose hold theirs while their clips load,
  // so the coin drop is skipped.
  for (const auto type : {AudioType::Win, AudioType::Win, AudioType::Lose, AudioType::CoinDrop}) {
    audio.PlayAudio(type);
  }
  game.Frames();
  // The clips are playing by now and still hold the three sources, so this request adds nothing.
  audio.PlayAudio(AudioType::Lose);
  EXPECT_THAT(PlayingEffects(), ElementsAre("win", "win", "lose"));

  game.Wait(10);
  audio.PlayAudio(AudioType::Lose);
  EXPECT_THAT(PlayingEffects(), ElementsAre("lose"));
}

TEST_F(AudioManagerTest, SoundSettingStopsOnlyNewSounds) {
  AudioManager& audio = AddAudioManager(Root());
  game.Frames(2);
  isSoundOn = false;
  audio.PlayMusic(AudioType::BattleSound);
  audio.PlayAudio(AudioType::Win);
  audio.PlayAudio(AudioClip("win"));
  game.Frames();
  EXPECT_THAT(PlayingEffects(), IsEmpty());
  EXPECT_TRUE(audio.musicSource->IsPlaying());
  EXPECT_EQ(audio.musicSource->clip.Name(), "home_sound");
}

TEST_F(AudioManagerTest, VibrationSettingAlsoMutesTheMusic) {
  isVibrateOn = false;
  // Sound is still on here, so the mute comes from the vibrate flag alone.
  EXPECT_TRUE(AddAudioManager(Root()).musicSource->IsMuted());
  const Vibrate& vibrate = Vibrate::Instance();
  vibrate.RunVibrate();
  EXPECT_EQ(vibrate.controller->Strength(), 0);
  isVibrateOn = true;
  vibrate.RunVibrate();
  EXPECT_GT(vibrate.controller->Strength(), 0);
}

TEST_F(AudioManagerTest, SoundWithoutAnEntryOrAClipPlaysNothing) {
  AudioManager& audio = AudioManager::Instance();
  // With one source allowed, a failed request that kept it would leave GetSource with nothing to
  // return at the end.
  audio.maxSource = 1;
  audio.PlayAudio(AudioType::Win);
  audio.audioInfos.emplace_back(AudioType::Win);
  audio.PlayAudio(AudioType::Win);
  audio.audioInfos[0].clipReferences.emplace_back("no_such_sound");
  audio.PlayAudio(AudioType::Win);
  game.Frames();
  EXPECT_THAT(PlayingEffects(), IsEmpty());
  EXPECT_NE(audio.GetSource(), nullptr);
}

}  // namespace
