/// Random numbers. `Random` is the run's shared source: the same seed gives the same game on
/// every machine. Decoration takes a `RandomSource` of its own, so that it never shifts that
/// sequence.
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

  std::uint64_t Bits();
  /// From 0 up to, but not including, 1.
  float Value();
  float Range(float min, float max);
  /// From `min` up to, but not including, `max`; `min` when that range is empty.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t _state;
};

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint64_t Bits();
  static float Value();
  static float Range(float min, float max);
  /// From `min` up to, but not including, `max`; `min` when that range is empty.
  static int Range(int min, int max);
  static Vec2 InsideUnitCircle();
};
