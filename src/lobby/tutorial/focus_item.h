/// The spotlight: four dark rectangles that frame a hole.
#pragma once

#include "engine/tweens/tween.h"
#include "lobby/tutorial/tutorial_guide.h"

class CanvasGroup;

class FocusItem : public TutorialGuide {
 public:
  Ref<CanvasGroup> group;
  float baseAlpha = 0.85f;
  /// Spans the screen.
  Ref<RectTransform> holderTrs;
  /// The hole.
  Ref<RectTransform> focusTrs;
  Ref<RectTransform> leftTrs;
  Ref<RectTransform> rightTrs;
  Ref<RectTransform> upTrs;
  Ref<RectTransform> downTrs;

  RectTransform& FocusTrs() const { return *focusTrs; }

  void ShowView(RectTransform& target, TutorialStep& step);
  void UpdateViewByCover();

  /// Narrows the hole from beyond the screen's edges to that size, at that place of the world.
  Tween ShowViews(Vec2 position, Vec2 size);
  /// Widens it again.
  Tween CloseToComplete();

 private:
  void Follow(const RectTransform& control) override;

  Tween ResizeHole(Vec2 size);

  Tween _tween;
};

/// Hidden at first; `parent` spans the screen.
FocusItem& AddFocusItem(Node& parent);
