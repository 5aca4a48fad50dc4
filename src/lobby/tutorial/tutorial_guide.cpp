#include "lobby/tutorial/tutorial_guide.h"

#include <utility>

#include "lobby/tutorial/tutorial_data.h"

namespace {

constexpr float ARROW_GAP = 20;

}  // namespace

void TutorialClickHandler::OnPointerClick(const PointerEvent&) {
  if (const auto action = std::exchange(_onClick, nullptr)) action();
  Remove();
}

void TutorialGuide::Serve(RectTransform& control, TutorialStep& step) {
  GetNode().SetActive(false);  // lets go of an earlier control
  GetNode().SetActive(true);
  _control = control;
  _step = &step;
  _handler = control.Add<TutorialClickHandler>();
  _handler->SetClickAction([self = Ref(this)] { self->MarkComplete(); });
  Follow(control);
}

void TutorialGuide::MarkComplete() {
  if (_step) _step->MarkComplete();
  GetNode().SetActive(false);
}

void TutorialGuide::OnDisable() {
  if (const auto handler = std::exchange(_handler, {})) {
    handler->SetClickAction(nullptr);
    handler->Remove();
  }
  _control = {};
  _step = nullptr;
}

void TutorialGuide::LateUpdate() {
  if (_control) Follow(*_control);
}

void TutorialArrow::Follow(const RectTransform& control) {
  const Rect box = BoxWithin(*GetNode().Parent(), control);
  GetNode().SetLocalPosition(box.Center());
  arrowTrs->SetAnchoredPosition({0, box.Size().y / 2 + ARROW_GAP});
}

Rect BoxWithin(const Node& space, const RectTransform& rect) {
  const Affine toSpace = space.ToWorld().Inverse();
  const Rect world = rect.WorldRect();
  return {toSpace.Point(world.min), toSpace.Point(world.max)};
}
