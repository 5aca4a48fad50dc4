/*
 * Builds the popup's nodes and hands them to the `DailyRewardPopup` and its items, which later
 * fill in texts and states. `LayOutDailyRewardPopup` sets `loginData` first, then adds the shelf
 * of chests, two rows of three tiles and a wide tile for the last day. Items are appended in the
 * order of their index, which is how the popup addresses them afterwards.
 */
#include <fmt/format.h>

#include "framework/overlays/destination_point.h"
#include "framework/theme/theme.h"
#include "lobby/calendar/daily_reward_data.h"
#include "lobby/calendar/daily_reward_items.h"
#include "lobby/calendar/daily_reward_popup.h"

namespace {

constexpr int DAYS = DailyRewardData::DAYS_PER_WEEK;
constexpr int COLUMNS = 3;
constexpr Vec2 TILE_SIZE{272, 280};
constexpr float TILE_GAP = 18;
constexpr float CHESTS_HEIGHT = 310;
// Distance from the top of the body to the first row: 310 for the shelf and 30 more, so 340. A
// taller shelf pushes all the tiles down.
constexpr float TILES_TOP = CHESTS_HEIGHT + 30;
constexpr Color VEIL = theme::NIGHT.WithAlpha(0.55f);

/// The rays behind a reward that waits, and its red dot.
Node& AddNotice(Node& item, std::string name, float glowSize, Color glowColor) {
  Node& notice = item.AddRect(std::move(name), place::Fill());
  theme::AddGlow(notice, "Glow", place::Center({0, 4}, Vec2(glowSize)), glowColor);
  theme::AddRedDot(notice, "Dot").SetActive(true);
  return notice;
}

// Called after the picture and the labels are added, since later children are painted over earlier
// ones: the veil dims the reward and the tick lies on top of the veil.
void AddClaimedMarks(CalendarItem& item) {
  Node& node = item.GetNode();
  item.lockGo = theme::AddPlate(node, "Veil", place::Fill(3), VEIL).GetNode();
  item.rewardedGo =
      theme::AddIcon(node, "Tick", place::Center({0, 4}, {120, 120}), "icons/check").GetNode();
}

// Holds what a day's tile has in any shape. The notice is added here, before the callers add the
// icon, so its rays stay behind the reward.
DailyRewardItem& AddTile(Node& parent, const Placement& placement, theme::CardColor color) {
  RectTransform& card = theme::AddCard(parent, "DailyRewardItem.claimBtn", placement, color);
  auto& tile = card.Add<DailyRewardItem>();
  tile.claimBtn = theme::MakeButton(card);
  tile.frameIm = card.Get<Image>();
  tile.frameSprites = {theme::CardSprite(theme::CardColor::Blue),
                       theme::CardSprite(theme::CardColor::Green)};
  tile.notifyGo = AddNotice(card, "DailyRewardItem.notifyGo", 260, Color::White());
  return tile;
}

DailyRewardItem& AddDayTile(Node& body, int day) {
  // Column -1, 0 or 1 about the middle, and a row that counts downwards. Day 4 gives (0, -1).
  const Vec2 cell{day % COLUMNS - 1, -(day / COLUMNS)};
  // One step is the tile plus its gap, 290 across and 298 down. Day 4 thus lands at (0, -298) less
  // 340, which is (0, -638).
  const Vec2 offset = cell * (TILE_SIZE + TILE_GAP) - Vec2(0, TILES_TOP);
  DailyRewardItem& tile = AddTile(body, place::Top(offset, TILE_SIZE), theme::CardColor::Blue);
  Node& card = tile.GetNode();
  tile.rewardIm = theme::AddIcon(card, "Icon", place::Center({0, 2}, {190, 156}), theme::GEM);
  tile.dayTxt = theme::AddLabel(card, "DailyRewardItem.dayTxt", place::TopBand(16, 52, 24));
  tile.rewardCountTxt = theme::AddLabel(card, "DailyRewardItem.rewardCountTxt",
                                        place::BottomBand(22, 56, 24), "", theme::LABEL.Sized(50));
  AddClaimedMarks(tile);
  return tile;
}

DailyRewardItem& AddLastDayTile(Node& body) {
  // Just below the two rows of day tiles: 340 + 2 * 298 = 936. The 2 must follow the number of
  // rows that `DAYS - 1` tiles take up in `COLUMNS` columns.
  const float top = TILES_TOP + 2 * (TILE_SIZE.y + TILE_GAP);
  DailyRewardItem& tile = AddTile(body, place::TopBand(top, 250), theme::CardColor::Gold);
  Node& card = tile.GetNode();
  tile.rewardIm = theme::AddIcon(card, "Icon", place::Center({0, 6}, {270, 220}), theme::GEM);
  tile.dayTxt = theme::AddLabel(card, "DailyRewardItem.dayTxt", place::Left({36, 6}, {240, 90}), "",
                                theme::TITLE);
  tile.rewardCountTxt = theme::AddLabel(card, "DailyRewardItem.rewardCountTxt",
                                        place::Right({-36, 6}, {240, 90}), "", theme::TITLE);
  AddClaimedMarks(tile);
  return tile;
}

/// Stands above the point of the bar that its login days reach.
DailyLoginTimesRewardItem& AddChest(Node& track, int loginDays) {
  // The same share of the week that `ShowLoginTimeReward` fills the bar by, so the fill reaches a
  // chest on its very day. A chest for 3 days stands at 3/7, about 0.43 of the bar's width.
  const Vec2 anchor{static_cast<float>(loginDays) / DAYS, 0.5f};
  // A rectangle without size serves as a mere point, about which the badge and the chest are
  // placed.
  RectTransform& mark = track.AddRect("Mark", place::At(anchor, {0, 0}, {0, 0}));
  RectTransform& badge =
      theme::AddCard(mark, "Badge", place::Center({0, -2}, {144, 72}), theme::CardColor::Blue);
  theme::AddLabel(badge, "Days", place::Fill({12, 6, 12, 14}), fmt::format("{} days", loginDays),
                  theme::SMALL);

  RectTransform& card = theme::AddCard(mark, "DailyLoginTimesRewardItem.claimBtn",
                                       place::Bottom({0, 42}, {184, 196}));
  auto& chest = card.Add<DailyLoginTimesRewardItem>();
  chest.claimBtn = theme::MakeButton(card);
  chest.notifyGo = AddNotice(card, "DailyLoginTimesRewardItem.notifyGo", 220, theme::GOLD);
  chest.rewardIm = theme::AddIcon(card, "Icon", place::Center({0, 12}, {}), "icons/chest_closed");
  chest.rewardCountTxt =
      theme::AddLabel(card, "DailyLoginTimesRewardItem.rewardCountTxt",
                      place::BottomBand(14, 52, 16), "", theme::LABEL.Aligned(Align::Right));
  AddClaimedMarks(chest);
  return chest;
}

void AddChests(DailyRewardPopup& popup, Node& body) {
  RectTransform& shelf = theme::AddInset(body, "Chests", place::TopBand(6, CHESTS_HEIGHT));
  theme::AddLabel(shelf, "Hint", place::TopLeft({24, -30}, {204, 180}),
                  "Come back for free stones!", theme::BODY.Sized(40));
  popup.loginProgressIm =
      theme::AddProgressBar(shelf, "DailyRewardPopup.loginProgressIm",
                            place::BottomLeft({28, 26}, {708, theme::BAR_HEIGHT}));
  // One chest for each entry of the catalogue, in its order, because the popup passes a chest's
  // position in the vector on as its index.
  for (const DailyLoginTimesInfo& info : popup.loginData->loginTimes) {
    popup.loginTimeRewardItems.emplace_back(
        AddChest(popup.loginProgressIm->GetNode(), info.loginTimes));
  }
}

}  // namespace

void LayOutDailyRewardPopup(DailyRewardPopup& popup) {
  const auto frame = theme::AddPopupFrame(popup, {.title = "Daily Rewards", .size = {980, 1540}});
  // Must come before `AddChests`, which reads `loginTimes` through it.
  popup.loginData = DailyRewardData::GetInstance();
  popup.closeBtn = frame.closeBtn;

  AddChests(popup, frame.body);
  // The place in the vector is the day, counted from 0, so the last day's tile has to be appended
  // after this loop.
  for (int day = 0; day < DAYS - 1; ++day) {
    popup.dailyRewardItems.emplace_back(AddDayTile(frame.body, day));
  }
  popup.dailyRewardItems.emplace_back(AddLastDayTile(frame.body));
  popup.dailyRewardItems.front()->GetNode().Add<DestinationPoint>(
      DestinationType::DailyRewardItemPoint);

  popup.okBtn = theme::AddButton(
      frame.body, "DailyRewardPopup.okBtn", place::Bottom({0, -6}, theme::BUTTON_SIZE),
      {.caption = "OK", .color = theme::ButtonColor::Blue, .sound = theme::ClickSound::Silent});
  popup.okBtn->GetNode().Add<DestinationPoint>(DestinationType::DailyRewardClosePoint);
}
