/*
 * Builds the popup from the catalogue: a hanging bar, the countdown above it, and one row per
 * step, centred on that step's mark. Bar, rows and fill values all take their positions from
 * MarkOf, so a change of spacing keeps them aligned. The steps must be loaded first, as their
 * count sets the popup's height and the bar's length.
 */
#include <fmt/format.h>

#include <algorithm>

#include "framework/theme/theme.h"
#include "lobby/online_rewards/online_reward_data.h"
#include "lobby/online_rewards/online_reward_item.h"
#include "lobby/online_rewards/online_reward_popup.h"

namespace {

constexpr float COUNTDOWN_HEIGHT = 120;
constexpr float ROW_HEIGHT = 176;
// Leaves a gap of 18 between rows.
constexpr float ROW_PITCH = 194;
/// The bar hangs from the clock, this far in from the left, and ends at the last step.
constexpr float BAR_X = 80;
// At 100, the bar starts within the countdown's band, so no gap shows between them.
constexpr float BAR_TOP = COUNTDOWN_HEIGHT - 20;
constexpr float FIRST_MARK = 140;  // down the bar
// Five steps give a popup of 340 + 5 * 194 = 1310.
constexpr float HEIGHT_WITHOUT_ROWS = 340;
constexpr int GEM_PILES = 6;

// Steps 0, 1 and 2 lie at 140, 334 and 528 down the bar.
float MarkOf(int step) { return FIRST_MARK + static_cast<float>(step) * ROW_PITCH; }

Image& AddHangingBar(Node& body, float length) {
  // A holder without size, so that the turn is about the bar's top end. The bar is laid out from
  // left to right, and the turn makes its width the length downwards.
  RectTransform& top = body.AddRect("Bar", place::TopLeft({BAR_X, -BAR_TOP}, {0, 0}));
  top.SetLocalRotation(-90);
  return theme::AddProgressBar(top, "OnlineRewardPopup.progressIm",
                               place::Left({0, 0}, {length, theme::BAR_HEIGHT}));
}

Text& AddCountdown(Node& body) {
  RectTransform& band = theme::AddCard(body, "Countdown", place::TopBand(6, COUNTDOWN_HEIGHT),
                                       theme::CardColor::Night);
  // Half of 92 is 46, which centres the clock on the bar; the marks below do the same with 70 of
  // 140.
  theme::AddIcon(band, "Clock", place::Left({BAR_X - 46, 4}, {92, 92}), "icons/clock");
  return theme::AddLabel(band, "OnlineRewardPopup.timeCountTxt", place::Fill({150, 14, 40, 22}), "",
                         theme::HEADING);
}

void AddMark(OnlineRewardItem& item, Node& row) {
  RectTransform& mark = theme::AddCard(row, "Mark", place::Left({BAR_X - 70, 0}, {140, 92}));
  item.dotIm = mark.Get<Image>();
  // The sprite for a step that can be claimed comes first, as ShowViews expects.
  item.dotSprites = {theme::CardSprite(theme::CardColor::Green),
                     theme::CardSprite(theme::CardColor::Night)};
  item.timeTxt = theme::AddLabel(mark, "OnlineRewardItem.timeTxt", place::Fill({14, 10, 14, 18}));
}

Node& AddButtonFace(Node& card, theme::ButtonColor color) {
  return AddImage(card, "Face", place::Right({-24, 4}, {210, 112}),
                  theme::ButtonSprite(color).Name())
      .GetNode();
}

// The faces are only pictures. The tap belongs to the whole card, and
// OnlineRewardItem::ClaimReward ignores it unless the step is ready.
void AddStates(OnlineRewardItem& item, Node& card) {
  item.disableGo = AddButtonFace(card, theme::ButtonColor::Grey);
  theme::AddIcon(*item.disableGo, "Padlock", place::Center({0, 7}, {68, 68}), "icons/lock");

  item.readyGo = AddButtonFace(card, theme::ButtonColor::Green);
  theme::AddLabel(*item.readyGo, "Caption", place::Fill({16, 10, 16, 24}), "Claim");
  // The dot can stay on, since it is hidden along with `readyGo`.
  theme::AddRedDot(*item.readyGo, "Dot").SetActive(true);

  item.rewardedGo =
      theme::AddPlate(card, "Veil", place::Fill(3), theme::NIGHT.WithAlpha(0.55f)).GetNode();
  theme::AddIcon(*item.rewardedGo, "Tick", place::Right({-70, 4}, {112, 112}), "icons/check");
}

OnlineRewardItem& AddStep(Node& body, int step) {
  // Puts the row's middle on the mark: for step 0 the top is 100 + 140 - 88 = 152.
  const float top = BAR_TOP + MarkOf(step) - ROW_HEIGHT / 2;
  RectTransform& row = body.AddRect("Step", place::TopBand(top, ROW_HEIGHT));
  auto& item = row.Add<OnlineRewardItem>();
  AddMark(item, row);

  RectTransform& card =
      theme::AddCard(row, "OnlineRewardItem.claimBtn", place::Fill({2 * BAR_X + 14, 0, 0, 0}));
  item.claimBtn = theme::MakeButton(card);
  item.itemFrameIm = card.Get<Image>();
  item.frameSprites = {theme::CardSprite(theme::CardColor::Gold),
                       theme::CardSprite(theme::CardColor::Blue)};
  // Step 0 shows pile 1; from the sixth step on, pile 6 is repeated.
  item.gemTrs = theme::AddIcon(card, "Gems", place::Left({20, 6}, {170, 144}),
                               fmt::format("shop/gems_{}", std::min(step + 1, GEM_PILES)))
                    .GetNode();
  item.gemRewardTxt =
      theme::AddLabel(card, "OnlineRewardItem.gemRewardTxt", place::Fill({204, 30, 250, 38}), "",
                      theme::TITLE.Aligned(Align::Left));
  AddStates(item, card);
  return item;
}

}  // namespace

void LayOutOnlineRewardPopup(OnlineRewardPopup& popup) {
  popup.rewardData = OnlineRewardData::GetInstance();
  const int stepCount = static_cast<int>(popup.rewardData->OnlineSteps().size());
  const float height = HEIGHT_WITHOUT_ROWS + static_cast<float>(stepCount) * ROW_PITCH;
  const auto frame =
      theme::AddPopupFrame(popup, {.title = "Online Rewards", .size = {940, height}});
  popup.closeBtn = frame.closeBtn;

  // The bar ends at the last mark, so the last fill value is exactly 1.
  const float barLength = MarkOf(stepCount - 1);
  popup.progressIm = AddHangingBar(frame.body, barLength);
  popup.timeCountTxt = AddCountdown(frame.body);
  // Both lists are filled in step order, because the popup uses one index for items, fill values
  // and steps.
  for (int step = 0; step < stepCount; ++step) {
    popup.items.emplace_back(AddStep(frame.body, step));
    popup.progressSteps.push_back(MarkOf(step) / barLength);
  }
}
