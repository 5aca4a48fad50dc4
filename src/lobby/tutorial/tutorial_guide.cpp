/*
 * Keeps a guide on a control and turns the first tap there into a completed step. Serve hangs a
 * click handler on the control, LateUpdate places the guide anew as the control moves, and the tap
 * leads through MarkComplete to OnDisable, which drops the handler, control and step. Hiding the
 * guide from outside takes the same way out, without completing the step.
 */
#include "lobby/tutorial/tutorial_guide.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "lobby/tutorial/pointing_hand.h"
#include "lobby/tutorial/tutorial_data.h"

namespace {

constexpr float ARROW_GAP = 20;

void CollectWords(const Node& node, const Affine& fromWorld, std::vector<Rect>& words) {
  if (!node.IsActive()) return;
  if (const Text* text = node.Get<Text>(); text && !text->GetText().empty()) {
    const Affine toSpace = fromWorld * node.ToWorld();
    const Rect ink = text->InkBox();
    const Vec2 a = toSpace.Point(ink.min);
    const Vec2 b = toSpace.Point(ink.max);
    // A turned or mirrored node can swap the corners, so they are sorted again.
    words.push_back({glm::min(a, b), glm::max(a, b)});
  }
  for (const Node& child : node.Children()) CollectWords(child, fromWorld, words);
}

}  // namespace

void TutorialClickHandler::OnPointerClick(const PointerEvent&) {
  // The action is moved out before it runs, because it hides the guide, whose OnDisable clears
  // this handler's action in the middle of the call.
  if (const auto action = std::exchange(_onClick, nullptr)) action();
  Remove();
}

void TutorialGuide::Serve(RectTransform& control, TutorialStep& step) {
  GetNode().SetActive(false);  // lets go of an earlier control
  GetNode().SetActive(true);
  // Set after the restart above, since OnDisable clears these fields.
  _control = control;
  _step = &step;
  _handler = control.Add<TutorialClickHandler>();
  _handler->SetClickAction([self = Ref(this)] { self->MarkComplete(); });
  Follow(control);
  if (hand) hand->Aim(BoxWithin(*hand->screen, control));
}

Rect TutorialGuide::Reach() const {
  if (!hand || !_control) return {};
  const Rect control = BoxWithin(*hand->screen, *_control);
  const Rect pointer = hand->Reach();
  return {glm::min(control.min, pointer.min), glm::max(control.max, pointer.max)};
}

void TutorialGuide::MarkComplete() {
  // Comes before the hiding, which nulls _step.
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
  if (!_control) return;
  Follow(*_control);
  if (hand) hand->Follow(BoxWithin(*hand->screen, *_control));
}

void TutorialArrow::Follow(const RectTransform& control) {
  const Rect box = BoxWithin(*GetNode().Parent(), control);
  GetNode().SetLocalPosition(box.Center());
  // A control 100 high puts the tip 50 + 20 = 70 above its centre.
  arrowTrs->SetAnchoredPosition({0, box.Size().y / 2 + ARROW_GAP});
}

Rect BoxWithin(const Node& space, const RectTransform& rect) {
  const Affine toSpace = space.ToWorld().Inverse();
  const Rect world = rect.WorldRect();
  return {toSpace.Point(world.min), toSpace.Point(world.max)};
}

std::vector<Rect> WordsWithin(const Node& space) {
  std::vector<Rect> words;
  CollectWords(Scenes::TreeRoot(), space.ToWorld().Inverse(), words);
  return words;
}
