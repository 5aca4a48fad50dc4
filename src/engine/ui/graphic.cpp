/*
 * Lets a rectangle take taps, adding a graphic that draws nothing where it has none.
 */
#include "engine/ui/graphic.h"

namespace {

class InvisibleGraphic : public Graphic {
 public:
  void Draw(Painter&) override {}
};

}  // namespace

void CatchTaps(RectTransform& rect) {
  Graphic* graphic = rect.Get<Graphic>();
  if (!graphic) graphic = &rect.Add<InvisibleGraphic>();
  graphic->raycastTarget = true;
}
