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

  /// Pops up above the hand that points at `control`, or below the control where there is no room.
  void ShowViews(const RectTransform& control, const TutorialStep& step);

 private:
  Tween _showTween;
};

/// Hidden at first; `parent` spans the screen.
TextTutorial& AddTextTutorial(Node& parent);
