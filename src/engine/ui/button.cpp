/*
 * Makes the node's rectangle catch taps, and turns a click into `onClick` unless the button itself
 * or an enabled canvas group on its node or above forbids it.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

void Button::Awake() {
  if (RectTransform* rect = GetNode().AsRect()) CatchTaps(*rect);
}

bool Button::IsInteractable() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const auto* group = node->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return _isInteractable;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Dispatch();
}
