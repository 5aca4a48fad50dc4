#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

/// Within a thousandth of a decibel of full gain, the gain is whole again.
constexpr float SETTLED = 1e-4f;
constexpr std::size_t WINDOW = Limiter::LOOKAHEAD + 1;

float Peak(std::span<const float> frame) {
  float peak = 0;
  for (const float sample : frame) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace

Limiter::Limiter(int sampleRate, int speakers)
    : _speakers(speakers),
      _keep(std::exp(-1 / (RELEASE_TIME * static_cast<float>(sampleRate)))),
      _delayed(static_cast<std::size_t>(LOOKAHEAD * speakers)),
      _needed(WINDOW, 1),
      _helds(WINDOW, 1) {}

void Limiter::Process(std::span<float> samples) {
  const auto speakers = static_cast<std::size_t>(_speakers);
  for (std::size_t first = 0; first + speakers <= samples.size(); first += speakers) {
    const std::span<float> frame = samples.subspan(first, speakers);
    const float gain = NextGain(frame);
    // The frame that came in LOOKAHEAD frames ago leaves in this one's place.
    const std::span<float> waiting{_delayed.data() + (_frames % LOOKAHEAD) * speakers, speakers};
    for (std::size_t speaker = 0; speaker < speakers; ++speaker) {
      std::swap(frame[speaker], waiting[speaker]);
      frame[speaker] *= gain;
    }
    ++_frames;
  }
}

float Limiter::NextGain(std::span<const float> incoming) {
  const float peak = Peak(incoming);
  const std::size_t slot = _frames % WINDOW;
  _needed[slot] = peak > CEILING ? CEILING / peak : 1;
  // Every frame within LOOKAHEAD of the leaving one has its need in the window's least...
  const float least = *std::ranges::min_element(_needed);
  const float recovering = _shortfall < SETTLED ? 0 : _shortfall * _keep;
  _shortfall = std::max(1 - least, recovering);
  _helds[slot] = 1 - _shortfall;
  // ...and so the average of the held gains over the window falls smoothly to that need in time.
  return std::accumulate(_helds.begin(), _helds.end(), 0.f) / static_cast<float>(WINDOW);
}
