/*
 * Scrolls a content node under the finger, then lets it glide and spring back. The pointer
 * handlers move the content during a drag, while `Animate` measures its speed, and after the
 * release `Animate` spends that speed in `Glide`. The offset is read from the content's position
 * each time, so moves made elsewhere are taken into account. `_fingerOffset` is the offset without
 * resistance, and differs from the real one beyond the ends.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_clip.h"

namespace {

/// The share of the finger's way that the content follows beyond its ends.
constexpr float GIVE = 0.35f;
constexpr float TOP_SPEED = 6000;  // units a second
// Exponential decay never quite reaches zero, so below these two limits the motion is ended
// outright.
constexpr float REST_SPEED = 10;
constexpr float REST_DISTANCE = 0.5f;

// Rates of exponential decay, per second.
constexpr float SPEED_MEMORY = 20;
constexpr float FRICTION = 2.5f;
constexpr float BRAKE_BEYOND_END = 30;
constexpr float SPRING = 14;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::Awake() {
  CatchTaps(GetRect());
  GetNode().GetOrAdd<RectClip>();
}

void ScrollView::OnDisable() {
  // Otherwise a view disabled in mid-drag would come back still held and never glide.
  _isDragged = false;
  _speed = 0;
}

float ScrollView::Along(Vec2 movement) const {
  // Moving the content up brings later items into view, but moving it right brings earlier ones,
  // hence the minus.
  return axis == Axis::Vertical ? movement.y : -movement.x;
}

float ScrollView::Offset() const {
  const auto topLeft = [](const Rect& rect) { return Vec2{rect.min.x, rect.max.y}; };
  return Along(content->LocalPosition() + topLeft(content->LocalRect()) -
               topLeft(GetRect().LocalRect()));
}

float ScrollView::MaxOffset() const {
  const Vec2 excess = content->Size() - GetRect().Size();
  // Content shorter than the view gives 0 and stays at its start.
  return std::max(axis == Axis::Vertical ? excess.y : excess.x, 0.f);
}

float ScrollView::Clamped(float offset) const { return std::clamp(offset, 0.f, MaxOffset()); }

void ScrollView::MoveContent(float offset) {
  const float change = offset - Offset();
  if (change == 0) return;
  const Vec2 movement = axis == Axis::Vertical ? Vec2{0, change} : Vec2{-change, 0};
  content->SetAnchoredPosition(content->AnchoredPosition() + movement);
}

void ScrollView::SetOffset(float offset) {
  LayoutGroup::ArrangeAll();  // the content may have been filled in this very frame
  _speed = 0;
  // Resetting both offsets lets a drag under way go on from the new place, without the jump
  // counting as speed.
  _fingerOffset = _lastOffset = Clamped(offset);
  MoveContent(_fingerOffset);
}

void ScrollView::OnTouch(const PointerEvent&) { _speed = 0; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
  _isDragged = true;
  _lastOffset = Offset();
  const float within = Clamped(_lastOffset);
  // Undoes the resistance of `OnDrag`, so that content caught beyond its end does not jump: 35
  // units beyond becomes 100 of the finger's way.
  _fingerOffset = within + (_lastOffset - within) / GIVE;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragged) return;
  _fingerOffset += Along(GetNode().ToWorld().Inverse().Direction(event.worldDelta));
  const float within = Clamped(_fingerOffset);
  MoveContent(within + (_fingerOffset - within) * GIVE);
}

void ScrollView::OnEndDrag(const PointerEvent&) { _isDragged = false; }

void ScrollView::Animate() {
  // The cap keeps a long stall from throwing the content far in one step.
  const float seconds = std::min(Time::RealDelta(), Time::LONGEST_FRAME);
  if (!content || seconds <= 0) return;
  if (_isDragged) {
    MeasureSpeed(seconds);
  } else {
    Glide(seconds);
  }
}

void ScrollView::MeasureSpeed(float seconds) {
  const float offset = Offset();
  const float latest = std::clamp((offset - _lastOffset) / seconds, -TOP_SPEED, TOP_SPEED);
  // In a sixtieth of a second the old speed keeps about 72% of the weight. A finger that rests
  // before lifting thus lets the speed die away.
  _speed = std::lerp(latest, _speed, Decay(SPEED_MEMORY, seconds));
  _lastOffset = offset;
}

void ScrollView::Glide(float seconds) {
  const float offset = Offset() + _speed * seconds;
  const float within = Clamped(offset);
  const float beyond = (offset - within) * Decay(SPRING, seconds);
  // In a sixtieth of a second the speed loses about 4% within the ends and 39% beyond them.
  _speed *= Decay(beyond == 0 ? FRICTION : BRAKE_BEYOND_END, seconds);
  if (std::abs(_speed) < REST_SPEED) _speed = 0;
  MoveContent(std::abs(beyond) < REST_DISTANCE ? within : within + beyond);
}

ScrollView& AddScrollView(Node& parent, std::string name, const Placement& placement, Axis axis) {
  const Placement fromTop{.anchorMin{0, 1}, .anchorMax{1, 1}, .pivot{0.5f, 1}};
  const Placement fromLeft{.anchorMin{0, 0}, .anchorMax{0, 1}, .pivot{0, 0.5f}};
  RectTransform& rect = parent.AddRect(std::move(name), placement);
  ScrollView& view = rect.Add<ScrollView>();
  view.axis = axis;
  view.content = rect.AddRect("Content", axis == Axis::Vertical ? fromTop : fromLeft);
  return view;
}
