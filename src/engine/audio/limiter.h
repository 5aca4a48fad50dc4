/// Keeps the sum of every sound that plays at once below full scale. The channels add up with room
/// to spare, so two clicks that start together may reach twice a click's peak; rather than clip,
/// the limiter sees the peak coming, turns the whole mix down smoothly just before it and brings it
/// back up over a fraction of a second. What stays below its ceiling passes untouched, a moment
/// late, so a sound alone is as loud as it was made.
#pragma once

#include <span>
#include <vector>

class Limiter {
 public:
  static constexpr float CEILING = 0.89f;       // -1 dB of full scale
  static constexpr int LOOKAHEAD = 64;          // frames: the delay, and the length of a fall
  static constexpr float RELEASE_TIME = 0.08f;  // seconds for the gain to come back most of the way

  Limiter(int sampleRate, int speakers);

  /// Limits interleaved frames of `speakers` samples each, in place.
  void Process(std::span<float> samples);

 private:
  /// The gain for the frame that leaves now, from the frame that has just come in.
  float NextGain(std::span<const float> incoming);

  int _speakers;
  float _keep;  // the share of the way back to full gain still to go after one frame
  /// What the gain that the coming frames need lacks of 1: it grows at once and shrinks slowly.
  float _shortfall = 0;
  std::vector<float> _delayed;  // the last LOOKAHEAD frames, not yet sent on
  std::vector<float> _needed;   // what each of the last LOOKAHEAD + 1 frames needs
  std::vector<float> _helds;    // 1 - `_shortfall` at each of those frames
  std::size_t _frames = 0;      // that have come in, which places each in the rings
};
