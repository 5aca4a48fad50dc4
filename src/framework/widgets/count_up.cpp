/*
 * Builds a sequence on the text that counts and swells together, holds, then whitens the text and
 * scales it back to 1. The caller gets the sequence back, and `text` is held by reference
 * throughout.
 */
#include "framework/widgets/count_up.h"

#include "engine/ui/text.h"

namespace {

constexpr Color COUNTING_COLOR{0, 1, 0, 1};

}  // namespace

Sequence CountUp(Text& text, float from, float to, std::function<std::string(float)> format,
                 const CountUpTiming& timing) {
  const auto show = [&text, format = std::move(format)](float value) {
    text.SetText(format(value));
  };
  // Set outside the sequence, so the text is green as soon as the call returns. With the default
  // timing the sequence then lasts 0.4 + 0.35 + 0.4 = 1.15 seconds.
  text.SetColor(COUNTING_COLOR);
  return tween::NewSequence(text)
      .Append(tween::Value(text, from, to, timing.countTime, show))
      .Join(tween::Scale(text.GetNode(), timing.peakScale, timing.countTime))
      .AppendInterval(timing.holdTime)
      .AppendCallback([&text] { text.SetColor(Color::White()); })
      .Append(tween::Scale(text.GetNode(), 1.f, timing.settleTime))
      .AppendCallback([show, to] { show(to); });
}
