/*
 * Builds the counter and its label on a canvas of their own, with sizes taken from the canvas's
 * reference height.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/behaviours/fps_counter.h"

namespace {

constexpr int TOP_LAYER = 100;
// Shares of the screen's height.
constexpr float STRIP_HEIGHT = 0.02f;
constexpr float FONT_SIZE = 0.03f;

}  // namespace

FPS_Counter& AddFpsCounter(Node& parent) {
  RectTransform& root = AddCanvas(parent, "FPS_Counter", TOP_LAYER);
  Canvas& canvas = *root.Get<Canvas>();
  canvas.match = 1;
  const float height = canvas.referenceSize.y;

  // At a reference height of 1000 the letters are 30 high and the strip only 20, so shrinking to
  // fit would make them smaller.
  const TextStyle style{.size = height * FONT_SIZE,
                        .color = Color::Hex(0x00ff00),
                        .align = Align::Left,
                        .verticalAlign = VerticalAlign::Top,
                        .shrinkToFit = false};
  auto& counter = root.Add<FPS_Counter>();
  counter.label =
      AddText(root, "FPS_Counter.label", place::TopBand(0, height * STRIP_HEIGHT), "", style);
  return counter;
}
