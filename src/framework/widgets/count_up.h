/// The way a figure shows that it has grown: it turns green and swells while it counts up, then
/// turns white and settles.
#pragma once

#include <functional>
#include <string>

#include "engine/tweens/tween.h"

class Text;

/// Seconds of scaled time.
struct CountUpTiming {
  float countTime = 0.4f;
  float holdTime = 0.35f;
  float settleTime = 0.4f;
  float peakScale = 1.3f;
};

/// Kill the text's previous count first. The text ends as `format(to)`.
Sequence CountUp(Text& text, float from, float to, std::function<std::string(float)> format,
                 const CountUpTiming& timing = {});
