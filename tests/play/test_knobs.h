/// Environment variables that make a test run longer, or with other random numbers, than it does
/// in ./check.
#pragma once

#include <cstdlib>
#include <string>

inline int Knob(const char* variable, int usualValue) {
  const char* text = std::getenv(variable);
  return text ? std::stoi(text) : usualValue;
}

inline int TestSeed() { return Knob("CRYSTALFRONT_SEED", 1); }
