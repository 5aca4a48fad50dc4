#include "engine/input/input.h"

#include <utility>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/per_run.h"
#include "engine/drawing/screen.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace {

/// How far a finger may wander before it drags, as a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.01f;

/// The handlers of one kind that a node has at one moment. All of them hear what is told, even
/// when the first hides the node.
template <class Handler>
class Audience {
 public:
  explicit Audience(const Node* node) {
    if (!node) return;
    for (const auto& component : node->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
        _members.emplace_back(*component);
      }
    }
  }

  bool IsEmpty() const { return _members.empty(); }

  void Tell(void (Handler::*hear)(const PointerEvent&), const PointerEvent& event) const {
    for (const Ref<Component>& member : _members) {
      if (!member) continue;
      Guarded(member->Name(), [&] { (dynamic_cast<Handler&>(*member).*hear)(event); });
    }
  }

 private:
  std::vector<Ref<Component>> _members;
};

/// The first node from this one upward that has such a handler.
template <class Handler>
Node* Climb(Node* node) {
  while (node && Audience<Handler>(node).IsEmpty()) node = node->Parent();
  return node;
}

/// A node under the finger. It is let go once it is hidden, also if it has been shown again since,
/// as a pooled object may be.
class Grip {
 public:
  Grip() = default;
  explicit Grip(Node* node) : _node(node), _life(node ? node->Life() : 0) {}

  Node* Get() const {
    return _node && _node->IsActiveInHierarchy() && _node->Life() == _life ? _node.Get() : nullptr;
  }

 private:
  Ref<Node> _node;
  unsigned _life = 0;
};

/// Turns presses, moves and releases into clicks and drags.
class Finger {
 public:
  bool isDown = false;
  bool wasLifted = false;  // in this frame
  Ref<Node> selected;

  void Press(Vec2 pixel) {
    Lift(false);
    isDown = true;
    _start = _pixel = _reported = pixel;

    const PointerEvent event = NextEvent();
    Node* hit = HitTest(event.worldPosition);
    _pressed = Grip(Climb<PointerHandler>(hit));
    _dragged = Grip(Climb<DragHandler>(hit));
    if (_pressed.Get()) selected = _pressed.Get();
    Audience<DragHandler>(_dragged.Get()).Tell(&DragHandler::OnTouch, event);
    Audience<PointerHandler>(_pressed.Get()).Tell(&PointerHandler::OnPointerDown, event);
  }

  void Move(Vec2 pixel) {
    _pixel = pixel;
    if (!isDown || !_dragged.Get()) return;
    if (!_isDragging && glm::distance(pixel, _start) <= DRAG_THRESHOLD * Screen::Height()) return;

    const PointerEvent event = NextEvent();
    if (!_isDragging) BeginDrag(event);
    Audience<DragHandler>(_dragged.Get()).Tell(&DragHandler::OnDrag, event);
  }

  void Lift(bool mayClick) {
    if (!std::exchange(isDown, false)) return;
    wasLifted = true;

    const PointerEvent event = NextEvent();
    const Node* pressed = _pressed.Get();
    const bool isClick = mayClick && pressed && Input::ControlAt(_pixel) == pressed;
    const Audience<PointerHandler> handlers(pressed);
    handlers.Tell(&PointerHandler::OnPointerUp, event);
    if (isClick) handlers.Tell(&PointerHandler::OnPointerClick, event);
    if (std::exchange(_isDragging, false)) {
      Audience<DragHandler>(_dragged.Get()).Tell(&DragHandler::OnEndDrag, event);
    }
  }

 private:
  PointerEvent NextEvent() {
    const Camera& camera = Camera::Main();
    const Vec2 before = camera.ScreenToWorld(std::exchange(_reported, _pixel));
    const Vec2 now = camera.ScreenToWorld(_pixel);
    return {now, now - before};
  }

  void BeginDrag(const PointerEvent& event) {
    _isDragging = true;
    if (_pressed.Get() != _dragged.Get()) {
      const Node* robbed = std::exchange(_pressed, {}).Get();
      Audience<PointerHandler>(robbed).Tell(&PointerHandler::OnPointerUp, event);
    }
    Audience<DragHandler>(_dragged.Get()).Tell(&DragHandler::OnBeginDrag, event);
  }

  Grip _pressed;
  Grip _dragged;
  Vec2 _start;
  Vec2 _pixel;
  Vec2 _reported;  // the pixel of the last event
  bool _isDragging = false;
};

enum class Action { Press, Move, Release, Cancel };

struct Report {
  Action action;
  Vec2 pixel;
};

struct PendingReports : std::vector<Report> {};

}  // namespace

void Input::Press(Vec2 pixel) { PerRun<PendingReports>().push_back({Action::Press, pixel}); }
void Input::Move(Vec2 pixel) { PerRun<PendingReports>().push_back({Action::Move, pixel}); }
void Input::Release() { PerRun<PendingReports>().push_back({Action::Release}); }
void Input::Cancel() { PerRun<PendingReports>().push_back({Action::Cancel}); }

bool Input::IsPressed() { return PerRun<Finger>().isDown; }
bool Input::WasReleasedThisFrame() { return PerRun<Finger>().wasLifted; }
Node* Input::Selected() { return PerRun<Finger>().selected.Get(); }

Node* Input::ControlAt(Vec2 pixel) {
  return Climb<PointerHandler>(HitTest(Camera::Main().ScreenToWorld(pixel)));
}

void Input::Deliver() {
  Finger& finger = PerRun<Finger>();
  PendingReports& reports = PerRun<PendingReports>();
  finger.wasLifted = false;
  // By index and by value, since a handler may add a report.
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const auto [action, pixel] = reports[i];
    if (action == Action::Press) {
      finger.Press(pixel);
    } else if (action == Action::Move) {
      finger.Move(pixel);
    } else {
      finger.Lift(action == Action::Release);
    }
  }
  reports.clear();
}
