/*
 * Shows the calendar's rewards and passes clicks on to DailyRewardData. ShowViews has to run
 * before a claim, because it stores the data and the index that the claim uses. Both kinds of item
 * share the button and ShowReward, but claim differently: a day's item relies on the claimable
 * state it stored, a login count's item on the stones that come back. After a claim, each shows
 * its reward again from the data, which by then has the claimed flag.
 */
#include "lobby/calendar/daily_reward_items.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/overlays/reward_flight.h"
#include "lobby/calendar/daily_reward_data.h"
#include "lobby/stones/gacha_result_popup.h"
#include "services/analytics/firebase_utils.h"

void CalendarItem::Start() { claimBtn->onClick.AddListener(this, &CalendarItem::ClaimReward); }

void CalendarItem::ShowReward(const DailyRewardInfo& reward, bool isCanReward) {
  rewardIm->SetSprite(reward.rewardIcon);
  rewardCountTxt->SetText(fmt::format("x{}", reward.rewardCount));
  rewardedGo->SetActive(reward.isRewarded);
  lockGo->SetActive(reward.isRewarded);
  notifyGo->SetActive(isCanReward);
}

void DailyRewardItem::ShowViews(DailyRewardData& data, int week, int day) {
  _loginEventData = data;
  _week = week;
  _day = day;
  _isCanReward = data.IsCanRewardInDay(week, day);

  dayTxt->SetText(fmt::format("Day {}", day + 1));
  ShowReward(data.GetDailyRewardInfo(week, day), _isCanReward);
  // The seventh day keeps the frame it was laid out with; the others switch between a plain one
  // and one for a claimable reward.
  if (day != DailyRewardData::DAYS_PER_WEEK - 1) {
    frameIm->SetSprite(frameSprites[_isCanReward ? 1 : 0]);
  }
}

void DailyRewardItem::ClaimReward() {
  // Clearing the flag as it is read makes a second click do nothing, so the gems fly and the event
  // is logged once.
  if (!std::exchange(_isCanReward, false)) return;

  _loginEventData->ClaimReward(_week, _day);
  ShowReward(_loginEventData->GetDailyRewardInfo(_week, _day), false);
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Gem, GetNode().Position());
  // The logged level counts from 0: the item labelled "Day 1" sends 0.
  FirebaseUtils::LogEventsAPI("daily_claim_day_reward", {{"level", _day}});
}

void DailyLoginTimesRewardItem::ShowViews(DailyRewardData& data, int index) {
  _loginEventData = data;
  _loginTimeIndex = index;
  ShowReward(data.GetLoginTimeInfo(index).rewardInfo, data.IsCanRewardLoginTimes(index));
  // Comes after ShowReward, because the native size is that of the sprite just set.
  rewardIm->SetNativeSize();
}

void DailyLoginTimesRewardItem::ClaimReward() {
  const std::vector<StoneDropItem> drops = _loginEventData->ClaimLoginTimeReward(_loginTimeIndex);
  // The catalogue demands a positive count, so an empty list means that the reward was not
  // claimable.
  if (drops.empty()) return;

  ShowViews(*_loginEventData, _loginTimeIndex);
  // The callback takes its own copy of the stones, as it may run after this method has returned.
  GachaResultPopup::OpenViewAsync([drops](GachaResultPopup& popup) { popup.ShowViews(drops); });
  FirebaseUtils::LogEventsAPI("daily_claim_progress_reward", {{"level", _loginTimeIndex}});
}
