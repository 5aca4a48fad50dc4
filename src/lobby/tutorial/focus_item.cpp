/*
 * Darkens the screen around a control by fitting four covers about a hole. Whatever moves or
 * resizes the hole must then call UpdateViewByCover, since the covers are computed from it. Fading
 * and resizing share _tween, so starting one ends the other.
 */
#include "lobby/tutorial/focus_item.h"

#include "engine/ui/canvas_group.h"
#include "framework/extensions/ui_extensions.h"

namespace {

// Seconds.
constexpr float FADE_TIME = 0.2f;
constexpr float RESIZE_TIME = 0.4f;

/// How much larger than its control the hole is, and than the screen as it opens and closes.
constexpr Vec2 HOLE_MARGIN{30, 30};
constexpr Vec2 OPENING_MARGIN{200, 200};
constexpr Vec2 CLOSING_MARGIN{200, 800};

}  // namespace

void FocusItem::ShowView(RectTransform& target, TutorialStep& step) {
  Serve(target, step);
  group->SetAlpha(0);
  _tween.Kill();
  _tween = tween::Fade(group, baseAlpha, FADE_TIME);
}

void FocusItem::Follow(const RectTransform& control) {
  // Measured in the holder's units, wherever the control sits in the tree.
  const Rect box = BoxWithin(*holderTrs, control);
  focusTrs->SetAnchoredPosition(box.Center());
  focusTrs->SetSizeDelta(box.Size() + HOLE_MARGIN);
  UpdateViewByCover();
}

void FocusItem::UpdateViewByCover() {
  using namespace GameExtension;
  // Half the space left over, then shifted by the hole's offset from the middle. With a holder
  // 1000 wide and a hole of 200 at x = 100, room is 400, the left cover 500 and the right one 300.
  const Vec2 room = (holderTrs->Size() - focusTrs->Size()) / 2.f;
  const Vec2 before = room + focusTrs->AnchoredPosition();
  const Vec2 after = room - focusTrs->AnchoredPosition();
  ChangeSizeX(*leftTrs, before.x);
  ChangeSizeX(*rightTrs, after.x);
  ChangeSizeY(*downTrs, before.y);
  ChangeSizeY(*upTrs, after.y);
  // These two span just the hole's width, so the translucent covers do not overlap at the corners
  // and look darker there.
  for (const Ref<RectTransform>& cover : {upTrs, downTrs}) {
    SetLeft(*cover, before.x);
    SetRight(*cover, after.x);
  }
}

Tween FocusItem::ShowViews(Vec2 position, Vec2 size) {
  GetNode().SetActive(true);
  group->SetAlpha(baseAlpha);
  focusTrs->SetPosition(position);
  focusTrs->SetSizeDelta(holderTrs->Size() + OPENING_MARGIN);
  UpdateViewByCover();
  return ResizeHole(size);
}

Tween FocusItem::CloseToComplete() { return ResizeHole(holderTrs->Size() + CLOSING_MARGIN); }

Tween FocusItem::ResizeHole(Vec2 size) {
  _tween.Kill();
  // The covers are refitted on each update, or they would stay put while the hole changes size.
  _tween = tween::Resize(focusTrs, size, RESIZE_TIME).SetOwner(this).OnUpdate([this] {
    UpdateViewByCover();
  });
  return _tween;
}
