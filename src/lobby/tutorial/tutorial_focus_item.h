/// A spotlight with a text and a hand that traces a path again and again, for teaching a drag. No
/// tutorial needs one so far.
#pragma once

#include <vector>

#include "engine/tweens/tween.h"

class CanvasGroup;
class FocusItem;
class Text;

class TutorialFocusItem : public Component {
 public:
  Ref<Text> mainTitleTxt;
  Ref<Text> descriptionTxt;
  Ref<FocusItem> focusItem;
  Ref<Node> arrow;
  Ref<CanvasGroup> arrowGroup;
  Ref<CanvasGroup> textGroup;
  float timeMove = 0.05f;  // seconds of travel for each point of the path

  /// `position` and `points` are places of the world.
  void ShowViews(Vec2 position, Vec2 size, std::vector<Vec2> points);
  void ShowArrows(const std::vector<Vec2>& points);
  void CloseCompleteStep();
  void FailOnTutorial();

 private:
  Sequence _moveArrowSeq;
};

/// Hidden at first; `parent` spans the screen.
TutorialFocusItem& AddTutorialFocusItem(Node& parent);
