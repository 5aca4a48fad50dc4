/*
 * Plays a drag lesson in stages: the spotlight is shown first, then the arrow appears and loops
 * along the path while the text fades in, and closing takes these away before hiding the node. One
 * sequence handle holds both the loop and the closing, so starting either stops the other.
 */
#include "lobby/tutorial/tutorial_focus_item.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "lobby/tutorial/focus_item.h"

namespace {

// Seconds.
constexpr float FADE_TIME = 0.2f;
constexpr float SHORT_PAUSE = 0.2f;
constexpr float PAUSE = 0.4f;
constexpr float REST = 1;
constexpr float TEXT_FADE_OUT_TIME = 0.3f;

}  // namespace

void TutorialFocusItem::ShowViews(Vec2 position, Vec2 size, std::vector<Vec2> points) {
  _moveArrowSeq.Kill();
  GetNode().SetActive(true);
  arrow->SetActive(false);
  focusItem->ShowViews(position, size).OnComplete([this, points = std::move(points)] {
    arrow->SetActive(true);
    ShowArrows(points);
  });
}

void TutorialFocusItem::ShowArrows(const std::vector<Vec2>& points) {
  // Holds a copy of the first point because the loop replays this long after the caller's vector
  // may be gone; at(0) throws on an empty path.
  const auto rewind = [this, start = points.at(0)] {
    arrow->SetPosition(start);
    arrowGroup->SetAlpha(0);
  };
  rewind();
  tween::Fade(textGroup, 1, FADE_TIME);

  // A path of 20 points at the default 0.05 seconds takes 1 second.
  const float travelTime = timeMove * static_cast<float>(points.size());
  _moveArrowSeq.Kill();
  _moveArrowSeq =
      tween::NewSequence(this)
          .AppendInterval(SHORT_PAUSE)
          .AppendCallback(rewind)
          .AppendInterval(PAUSE)
          .Append(tween::Fade(arrowGroup, 1, FADE_TIME))
          .Append(tween::Path(arrow, points, travelTime, PathType::Linear).SetEase(Ease::Linear))
          .AppendInterval(PAUSE)
          .Append(tween::Fade(arrowGroup, 0, FADE_TIME))
          .AppendInterval(REST);
  _moveArrowSeq.SetLoops(Tween::FOREVER);
}

void TutorialFocusItem::CloseCompleteStep() {
  _moveArrowSeq.Kill();
  arrow->SetActive(false);
  _moveArrowSeq = tween::NewSequence(this)
                      .Append(focusItem->CloseToComplete())
                      .AppendInterval(SHORT_PAUSE)
                      .Append(tween::Fade(textGroup, 0, TEXT_FADE_OUT_TIME))
                      .AppendCallback([this] { GetNode().SetActive(false); });
}

void TutorialFocusItem::FailOnTutorial() {
  mainTitleTxt->SetText("Oh no!!");
  descriptionTxt->SetText("Try again");
}
