/// The speech bubble that says what a step's control is for.
#pragma once

#include "engine/tweens/tween.h"

class CanvasGroup;
class Text;
class TutorialStep;

class TextTutorial : public Component {
 public:
  Ref<Text> mainText;
  Ref<Text> descriptionTxt;
  Ref<CanvasGroup> textGroup;
  Ref<RectTransform> textTrs;

  /// Pops up above `reach`, a control and the hand that points at it, or below where there is no
  /// room; `reach` is in the units of this panel's layer.
  void ShowViews(const Rect& reach, const TutorialStep& step);

 private:
  Tween _showTween;
};

/// Hidden at first; `parent` spans the screen.
TextTutorial& AddTextTutorial(Node& parent);
