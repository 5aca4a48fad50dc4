/*
 * Builds the strip: a root that carries the component, and inside it the card that is both button
 * and frame. Icon, text and reward lie side by side on the card, with the claim cue over the
 * reward's end.
 */
#include "framework/theme/theme.h"
#include "lobby/quests/daily_quest_data.h"
#include "lobby/quests/daily_quest_ui.h"

namespace {

/// Turns the reward into a green "Claim" button with a red dot.
Node& AddClaimCue(Node& frame) {
  Node& cue = AddImage(frame, "DailyQuestUI.notifyGo", place::Right({-20, 3}, {350, 104}),
                       theme::ButtonSprite(theme::ButtonColor::Green).Name())
                  .GetNode();
  // Measured from the frame's right edge, the caption ends at 204 and the amount at 202, so the
  // two do not overlap.
  theme::AddLabel(cue, "Caption", place::Left({26, 7}, {140, 60}), "Claim");
  theme::AddRedDot(cue, "Dot").SetActive(true);
  return cue;
}

void AddReward(DailyQuestUI& widget, Node& frame) {
  theme::AddDarkInset(frame, "Hollow", place::Right({-24, 5}, {190, 92}));
  widget.notifyGo = AddClaimCue(frame);
  // Added to the frame and not to the cue, so the reward stays visible while the cue is hidden.
  const theme::Amount reward = theme::AddAmount(frame, "DailyQuestUI.rewardCountTxt",
                                                place::Right({-38, 8}, {164, 62}), theme::GEM);
  widget.rewardCountTxt = reward.text;
  widget.gemIc = reward.icon.GetNode();
}

}  // namespace

DailyQuestUI& AddDailyQuestUI(Node& parent) {
  RectTransform& root = parent.AddRect("DailyQuestUI", place::Fill());
  // Sits on the root, because ShowViews switches the frame off when no quest is left.
  auto& widget = root.Add<DailyQuestUI>();
  widget.questData = DailyQuestData::GetInstance();

  RectTransform& frame = theme::AddCard(root, "DailyQuestUI.questBtn", place::Fill());
  widget.questFrameGo = frame;
  widget.questFrameIm = frame.Get<Image>();
  widget.questFrameSprites = {theme::CardSprite(theme::CardColor::Blue),
                              theme::CardSprite(theme::CardColor::Night)};
  // Silent, as DailyQuestUI::ClaimQuest plays the click itself, and only for a real claim.
  widget.questBtn = theme::MakeButton(frame, theme::ClickSound::Silent);

  theme::AddIcon(frame, "Icon", place::Left({18, 6}, {108, 108}), "icons/quest");
  // The insets clear the icon, which ends at 126, and the cue, which reaches 370 in from the
  // right.
  widget.questDescriptionTxt =
      theme::AddLabel(frame, "DailyQuestUI.questDescriptionTxt", place::Fill({140, 16, 380, 24}),
                      "", theme::LABEL.Sized(42).Aligned(Align::Left));
  AddReward(widget, frame);
  return widget;
}
