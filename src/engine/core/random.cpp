/*
 * Steps a 64-bit counter and mixes it into bits, from which floats, integers and points are
 * derived. The static functions forward to one source for each run, which starts from seed 0 until
 * it is seeded.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace {

struct SharedSource : RandomSource {};

RandomSource& Shared() { return PerRun<SharedSource>(); }

}  // namespace

// A counter passed through a mixing function. The standard distributions are left alone because
// their results differ between libraries.
std::uint64_t RandomSource::Bits() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float RandomSource::Value() {
  constexpr int FLOAT_BITS = 24;
  // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding never
  // reaches 1.
  return static_cast<float>(Bits() >> (64 - FLOAT_BITS)) / (1 << FLOAT_BITS);
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracted in 64 bits, as a wide range would overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec2 RandomSource::InsideUnitCircle() {
  while (true) {
    // Braces fix the order of the draws, x before y. Points outside the circle are drawn again,
    // which keeps the spread even.
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

void Random::Seed(std::uint64_t seed) { Shared() = RandomSource(seed); }
std::uint64_t Random::Bits() { return Shared().Bits(); }
float Random::Value() { return Shared().Value(); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
int Random::Range(int min, int max) { return Shared().Range(min, max); }
Vec2 Random::InsideUnitCircle() { return Shared().InsideUnitCircle(); }
