/*
 * Checks sound on two levels. The first tests follow clip lengths, busy sources and rumble by the
 * game's clock alone. The others open SDL's disk driver, which writes its output to a file, and
 * look at the samples found there; since the device writes in its own time, they wait for the file
 * to grow before reading.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/audio/mixer.h"
#include "engine/audio/ogg_length.h"
#include "engine/audio/rumble.h"
#include "engine/core/time.h"
#include "platform/startup_error.h"
#include "support/scene_test.h"

namespace {

using AudioTest = SceneTest;

TEST_F(AudioTest, LengthsAreReadFromWholeFilesOnly) {
  EXPECT_NEAR(AudioClip("win").Length(), 2.602f, 0.002f);
  EXPECT_THROW(AudioClip("missing"), StartupError);

  const std::string whole = Assets::ReadText("sounds/button_click.ogg");
  // Tries every shorter beginning of the file, down to the empty one; none may yield a length.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    ASSERT_FALSE(OggLength(whole.substr(0, size))) << size;
  }
}

TEST_F(AudioTest, ASourceIsBusyForItsLongestSoundInRealTimeWithoutPauses) {
  AudioSource& source = Spawn<AudioSource>();
  const AudioClip win("win");
  // The game's time stands still from here on, so only real time can end the sounds.
  Time::SetScale(0);
  source.PlayOneShot(win);
  source.PlayOneShot(AudioClip("button_click"));
  game.Pause();
  game.Wait(10);
  game.Resume();
  // The ten paused seconds do not count. This stops 0.05 s before the longer sound ends, and the
  // next wait goes 0.05 s past it; the click played second must not shorten it.
  game.Wait(win.Length() - 0.05);
  EXPECT_TRUE(source.IsPlaying());
  game.Wait(0.1);
  EXPECT_FALSE(source.IsPlaying());

  source.clip = win;
  source.loop = true;
  source.Play();
  game.Wait(10);
  EXPECT_TRUE(source.IsPlaying());
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ARumblePlaysItsPartsInTurn) {
  RumbleController& rumble = Spawn<RumbleController>();
  rumble.Play({{1, 0.1f}, {0.5f, 0.1f}});
  for (const float strength : {1.f, 0.5f, 0.f}) {
    EXPECT_EQ(rumble.Strength(), strength);
    // Six frames are 0.1 s, the length of one part, so each check falls at the start of a part and
    // the last one after both.
    game.Frames(6);
  }
}

/// Listens to a sound device that writes to a file.
class SpeakerTest : public SceneTest {
 protected:
  // The environment belongs to the whole process, so the driver choice would otherwise reach later
  // tests.
  ~SpeakerTest() override { unsetenv("SDL_AUDIODRIVER"); }

  // SDL reads these variables when audio starts, so they have to be set before the device is
  // opened.
  void Open(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, true);
    setenv("SDL_DISKAUDIOFILE", _file.c_str(), true);
    setenv("SDL_DISKAUDIODELAY", "2", true);
    AudioDevice::Open();
  }

  std::size_t Written() const { return std::filesystem::file_size(_file); }

  /// The loudest sample of the output from `start` (bytes) until `seconds` of sound follow it.
  float PeakFrom(std::size_t start, double seconds) const {
    constexpr std::size_t FRAME = Mixer::SPEAKERS * sizeof(float);  // bytes
    // The time is cut to whole frames before it is turned into bytes, so the stretch does not end
    // in the middle of a sample.
    const auto end = start + static_cast<std::size_t>(seconds * Mixer::SAMPLE_RATE) * FRAME;
    while (Written() < end) std::this_thread::yield();
    const std::string bytes = ReadFile(_file)->substr(start, end - start);
    float peak = 0;
    for (std::size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
      float sample = 0;
      // Copied because the bytes of a string may not be read as a float in place.
      std::memcpy(&sample, bytes.data() + at, sizeof(float));
      peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }

  /// Whether the next stretch of output holds any sound, once what was under way has passed.
  bool IsAudible() const {
    // One stretch is skipped for sound that was already on its way when the state changed, and the
    // next is examined.
    constexpr std::size_t STRETCH = 32768;  // bytes
    const std::size_t start = std::filesystem::file_size(_file) + STRETCH;
    while (std::filesystem::file_size(_file) < start + STRETCH) std::this_thread::yield();
    return ReadFile(_file)->substr(start, STRETCH).find_first_not_of('\0') != std::string::npos;
  }

 private:
  std::filesystem::path _file = dataDir.Path() / "speaker.raw";
};

TEST_F(SpeakerTest, MusicAndEffectsAreHeardUnlessMutedPausedOrStopped) {
  Open("disk");
  ASSERT_TRUE(AudioDevice::GetMixer());
  for (const char* name : {"home_sound", "coin_drop"}) {
    SCOPED_TRACE(name);
    AudioSource& source = Spawn<AudioSource>();
    source.clip = AudioClip(name);
    source.loop = true;
    source.Play();
    EXPECT_TRUE(IsAudible());
    source.SetMuted(true);
    EXPECT_FALSE(IsAudible());
    // Unmuted before the pause, so that the silence that follows is due to the pause alone.
    source.SetMuted(false);
    game.Pause();
    EXPECT_FALSE(IsAudible());
    game.Resume();
    EXPECT_TRUE(IsAudible());
    // Also keeps this source from being heard in the next pass.
    source.Stop();
    EXPECT_FALSE(IsAudible());
  }
}

TEST_F(SpeakerTest, ClicksThatStartTogetherAreHeldBelowFullScaleAndOneAloneIsLeftAsItIs) {
  Open("disk");
  ASSERT_TRUE(AudioDevice::GetMixer());
  const AudioClip click("button_click");
  const auto playTogether = [&](int count) {
    game.Pause();  // so that they start on the same sample
    for (int i = 0; i < count; ++i) Spawn<AudioSource>().PlayOneShot(click);
    // Taken while still paused, so the very start of the clicks lies inside the measured stretch.
    const std::size_t start = Written();
    game.Resume();
    return PeakFrom(start, click.Length() + 0.1);
  };
  const float alone = playTogether(1);
  // Above one half, four clicks on the same sample add up to more than 2, far past full scale, so
  // the limiter has work to do.
  EXPECT_GT(alone, 0.5f);
  EXPECT_LT(alone, Limiter::CEILING);
  const float four = playTogether(4);
  EXPECT_LE(four, Limiter::CEILING + 1e-5f);  // give or take rounding
  EXPECT_GT(four, 0.97f * Limiter::CEILING) << "turned down further than it needs";
}

TEST_F(SpeakerTest, WithoutADeviceTheGameGoesOnInSilence) {
  // There is no driver of this name, so opening fails; the source must still count as busy.
  Open("none");
  AudioSource& source = Spawn<AudioSource>();
  source.PlayOneShot(AudioClip("win"));
  EXPECT_FALSE(AudioDevice::GetMixer());
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
