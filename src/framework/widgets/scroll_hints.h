/// The marks at the ends of a scroll view that say there is more that way. Each shows while the
/// content can still be scrolled toward its end.
#pragma once

#include "engine/ui/scroll_view.h"

class ScrollHints : public Component {
 public:
  Ref<ScrollView> view;
  /// At the top or left end, and at the bottom or right end.
  Ref<Node> startHint;
  Ref<Node> endHint;

 private:
  void LateUpdate() override;
};
