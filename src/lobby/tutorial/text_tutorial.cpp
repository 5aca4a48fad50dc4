#include "lobby/tutorial/text_tutorial.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "lobby/tutorial/tutorial_data.h"
#include "lobby/tutorial/tutorial_guide.h"

namespace {

constexpr float HAND_ROOM = 250;
constexpr float GAP = 44;
/// The foot of the screen, with the fight button and the unit cards, is never covered.
constexpr float CLEAR_FOOT = 640;
constexpr float POP_TIME = 0.25f;  // seconds
constexpr float POP_FROM_SCALE = 0.7f;

Vec2 PlaceBeside(const Rect& control, Vec2 size, const Rect& screen) {
  const Vec2 half = size / 2.f;
  const Vec2 limit = screen.max - half - GAP;
  const float above = std::max(control.max.y + HAND_ROOM, screen.min.y + CLEAR_FOOT) + half.y;
  return {std::clamp(control.Center().x, -limit.x, limit.x),
          above <= limit.y ? above : control.min.y - GAP - half.y};
}

}  // namespace

void TextTutorial::ShowViews(const RectTransform& control, const TutorialStep& step) {
  GetNode().SetActive(true);
  mainText->SetText(step.title);
  descriptionTxt->SetText(step.description);
  textTrs->SetAnchoredPosition(
      PlaceBeside(BoxWithin(GetNode(), control), textTrs->Size(), GetRect().LocalRect()));

  textGroup->SetAlpha(0);
  textTrs->SetLocalScale(POP_FROM_SCALE);
  _showTween.Kill();
  _showTween = tween::NewSequence(this)
                   .Append(tween::Scale(textTrs, 1.f, POP_TIME).SetEase(Ease::OutBack))
                   .Join(tween::Fade(textGroup, 1, POP_TIME));
}
