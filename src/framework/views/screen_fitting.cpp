/*
 * Turns the screen's size and safe area into anchors and a canvas match.
 */
#include "framework/views/screen_fitting.h"

#include "engine/drawing/screen.h"
#include "engine/ui/canvas.h"

void SafeArea::Awake() {
  const Rect safeArea = Screen::SafeArea();
  Vec2 minAnchor = safeArea.min / Screen::Size();
  Vec2 maxAnchor = safeArea.max / Screen::Size();
  if (includeBottom) minAnchor.y = 0;
  if (includeTop) maxAnchor.y = 1;
  GetRect().SetAnchors(minAnchor, maxAnchor);
}

void ScaleResolution::Start() {
  // At 1600 by 1200, 4:3 against 16:9 is below 1, so the match is 1.
  const float ratio = (Screen::Width() / Screen::Height()) / (baseWidth / baseHeight);
  Ref(GetNode().Get<Canvas>())->match = ratio < 1 ? 1.f : 0.f;
}
