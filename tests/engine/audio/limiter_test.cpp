#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int RATE = 44100;
constexpr int SPEAKERS = 2;

/// A tone of 440 Hz on both speakers, `loudness` at its peaks, whose loudness changes at each
/// frame that `changes` gives.
std::vector<float> Tone(const std::vector<std::pair<int, float>>& changes, int frames) {
  std::vector<float> samples;
  float loudness = 0;
  for (int frame = 0; frame < frames; ++frame) {
    for (const auto& [at, value] : changes) {
      if (at == frame) loudness = value;
    }
    const float wave = std::sin(2 * std::numbers::pi_v<float> * 440 * frame / RATE);
    samples.insert(samples.end(), SPEAKERS, loudness * wave);
  }
  return samples;
}

/// Passes the sound through in pieces of uneven length, as the device asks for them.
std::vector<float> Limited(std::vector<float> samples) {
  Limiter limiter(RATE, SPEAKERS);
  for (std::size_t first = 0, piece = 0; first < samples.size(); first += piece) {
    piece = std::min<std::size_t>(samples.size() - first, SPEAKERS * (first % 3 == 0 ? 700 : 1024));
    limiter.Process(std::span(samples).subspan(first, piece));
  }
  return samples;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

constexpr std::size_t DELAY = SPEAKERS * Limiter::LOOKAHEAD;
constexpr float CEILING = Limiter::CEILING + 1e-5f;  // give or take rounding

TEST(LimiterTest, WhatStaysBelowTheCeilingPassesUntouchedAMomentLate) {
  const std::vector<float> tone = Tone({{0, 0.85f}, {RATE / 4, 0.3f}}, RATE / 2);
  const std::vector<float> limited = Limited(tone);
  EXPECT_EQ(Peak(std::span(limited).first(DELAY)), 0);
  EXPECT_TRUE(std::equal(tone.begin(), tone.end() - DELAY, limited.begin() + DELAY));
}

TEST(LimiterTest, ASumPastFullScaleIsTurnedDownInTimeAndComesBackAfterwards) {
  // A tone at half scale, then two clicks' worth over it for a tenth of a second.
  const int loudStart = RATE / 10;
  const int loudEnd = loudStart + RATE / 10;
  const std::vector<float> tone = Tone({{0, 0.5f}, {loudStart, 1.6f}, {loudEnd, 0.5f}}, 2 * RATE);
  const std::vector<float> limited = Limited(tone);

  EXPECT_LE(Peak(limited), CEILING);
  const auto loud = std::span(limited).subspan(SPEAKERS * loudStart + DELAY, SPEAKERS * RATE / 10);
  EXPECT_GT(Peak(loud), 0.97f * Limiter::CEILING) << "turned down further than it needs";
  const std::size_t settled = SPEAKERS * (loudEnd + RATE);
  EXPECT_TRUE(
      std::equal(tone.begin() + settled, tone.end() - DELAY, limited.begin() + settled + DELAY));
}

}  // namespace
