#include "framework/widgets/scroll_hints.h"

namespace {

/// Less than this from an end counts as at it, so that a spring back does not flicker a mark.
constexpr float AT_END = 4;

void ShowWhile(const Ref<Node>& hint, bool isShown) {
  if (hint && hint->IsActive() != isShown) hint->SetActive(isShown);
}

}  // namespace

void ScrollHints::LateUpdate() {
  const float offset = view->Offset();
  ShowWhile(startHint, offset > AT_END);
  ShowWhile(endHint, offset < view->MaxOffset() - AT_END);
}
