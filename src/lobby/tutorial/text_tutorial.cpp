#include "lobby/tutorial/text_tutorial.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "lobby/tutorial/tutorial_data.h"
#include "lobby/tutorial/tutorial_guide.h"

namespace {

constexpr float GAP = 44;
/// The foot of the screen, with the fight button and the unit cards, is never covered.
constexpr float CLEAR_FOOT = 640;
/// How far apart the places are that the bubble tries.
constexpr float SEARCH_STEP = 20;
constexpr float AIR = 16;
constexpr float POP_TIME = 0.25f;  // seconds
constexpr float POP_FROM_SCALE = 0.7f;

/// With a little air between the bubble and the words about it.
bool Covers(const Rect& bubble, std::span<const Rect> words) {
  const Rect room{bubble.min - AIR, bubble.max + AIR};
  return std::ranges::any_of(words, [&room](const Rect& word) { return word.Overlaps(room); });
}

/// The nearest place above `reach`, or else below it, where the bubble covers no words; where there
/// is none, right above it, or below where there is no room above.
Vec2 PlaceBeside(const Rect& reach, Vec2 size, const Rect& screen, std::span<const Rect> words) {
  const Vec2 half = size / 2.f;
  const Vec2 limit = screen.max - half - GAP;
  const float x = std::clamp(reach.Center().x, -limit.x, limit.x);
  const float above = std::max(reach.max.y + GAP, screen.min.y + CLEAR_FOOT) + half.y;
  const float below = reach.min.y - GAP - half.y;
  const auto isClear = [&](float y) {
    return !Covers({Vec2{x, y} - half, Vec2{x, y} + half}, words);
  };
  for (float y = above; y <= limit.y; y += SEARCH_STEP) {
    if (isClear(y)) return {x, y};
  }
  for (float y = below; y >= -limit.y; y -= SEARCH_STEP) {
    if (isClear(y)) return {x, y};
  }
  return {x, above <= limit.y ? above : below};
}

}  // namespace

void TextTutorial::ShowViews(const Rect& reach, const TutorialStep& step) {
  const std::vector<Rect> words = WordsWithin(GetNode());  // before its own are shown
  GetNode().SetActive(true);
  mainText->SetText(step.title);
  descriptionTxt->SetText(step.description);
  textTrs->SetAnchoredPosition(PlaceBeside(reach, textTrs->Size(), GetRect().LocalRect(), words));

  textGroup->SetAlpha(0);
  textTrs->SetLocalScale(POP_FROM_SCALE);
  _showTween.Kill();
  _showTween = tween::NewSequence(this)
                   .Append(tween::Scale(textTrs, 1.f, POP_TIME).SetEase(Ease::OutBack))
                   .Join(tween::Fade(textGroup, 1, POP_TIME));
}
