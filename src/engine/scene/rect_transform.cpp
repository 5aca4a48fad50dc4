/*
 * Turns a placement into a size and a local position, and does so anew when the placement or the
 * parent's rectangle changes. Setters that can alter the size go through Fit, which also refits
 * the rectangles below; those that merely shift the node call MoveTo alone. Children read the
 * cached size through LocalRect, so it must be set before they are fitted.
 */
#include "engine/scene/rect_transform.h"

RectTransform::RectTransform(std::string name, const Placement& placement)
    : Node(std::move(name)), _placement(placement) {
  Fit();
}

void RectTransform::SetPlacement(const Placement& placement) {
  if (_placement == placement) return;
  _placement = placement;
  Fit();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _placement.anchoredPosition = position;
  MoveTo(AnchorPoint() + position);
}

void RectTransform::SetSizeDelta(Vec2 size) {
  if (_placement.sizeDelta == size) return;
  _placement.sizeDelta = size;
  Fit();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _placement.anchorMin = min;
  _placement.anchorMax = max;
  Fit();
}

Vec2 RectTransform::OffsetMin() const {
  return _placement.anchoredPosition - _placement.pivot * _placement.sizeDelta;
}

Vec2 RectTransform::OffsetMax() const { return OffsetMin() + _placement.sizeDelta; }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size comes first because the position is worked out from it: offsets (10, 10) and (110,
  // 60) with a centred pivot give the size (100, 50) and the position (60, 35).
  _placement.sizeDelta = max - min;
  _placement.anchoredPosition = min + _placement.pivot * _placement.sizeDelta;
  Fit();
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorRect().Size()); }

Rect RectTransform::WorldRect() const {
  const Affine& toWorld = ToWorld();
  const Vec2 center = toWorld.Point(LocalRect().Center());
  // Half the extent of the turned rectangle along each world axis: 100 by 50 turned by 90 degrees
  // reaches (25, 50) from its centre.
  const Vec2 reach = (glm::abs(toWorld.xAxis * _size.x) + glm::abs(toWorld.yAxis * _size.y)) / 2.f;
  return {center - reach, center + reach};
}

void RectTransform::SetLocalPosition(Vec2 position) {
  _placement.anchoredPosition = position - AnchorPoint();
  MoveTo(position);
}

Rect RectTransform::AnchorRect() const {
  const RectTransform* parent = Parent() ? Parent()->AsRect() : nullptr;
  const Rect frame = parent ? parent->LocalRect() : Rect{};
  return {frame.min + _placement.anchorMin * frame.Size(),
          frame.min + _placement.anchorMax * frame.Size()};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect anchors = AnchorRect();
  return anchors.min + _placement.pivot * anchors.Size();
}

void RectTransform::Fit() {
  _size = AnchorRect().Size() + _placement.sizeDelta;
  MoveTo(AnchorPoint() + _placement.anchoredPosition);
  for (Node& child : Children()) {
    if (RectTransform* rect = child.AsRect()) rect->Fit();
  }
}
