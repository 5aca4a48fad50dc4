/*
 * Redraws every step, the bar and the countdown when the popup is enabled and on each update of
 * the reward data. The data holds the state; the popup only turns the seconds into a fill.
 */
#include "lobby/online_rewards/online_reward_popup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/text/duration_text.h"
#include "lobby/online_rewards/online_reward_data.h"
#include "lobby/online_rewards/online_reward_item.h"

void OnlineRewardPopup::Start() { closeBtn->onClick.AddListener(this, &OnlineRewardPopup::Close); }

void OnlineRewardPopup::OnEnable() {
  ShowOnEnable();
  OnlineRewardData::OnUpdateOnlineReward().AddListener(this, &OnlineRewardPopup::ShowOnEnable);
}

void OnlineRewardPopup::OnDisable() {
  OnlineRewardData::OnUpdateOnlineReward().RemoveListeners(this);
}

void OnlineRewardPopup::ShowOnEnable() {
  // There must be no more items than steps, as ShowViews throws on an index beyond the last step.
  for (int index = 0; index < std::ssize(items); ++index) {
    items[index]->ShowViews(*rewardData, index);
  }
  progressIm->SetFillAmount(GetFillAmount());
  timeCountTxt->SetText(fmt::format("Time is Gem <color=yellow>{}</color>",
                                    StringUtils::FormatMinute(rewardData->GetCountdownToReward())));
}

float OnlineRewardPopup::GetFillAmount() const {
  const std::vector<OnlineStep>& steps = rewardData->OnlineSteps();
  const int seconds = rewardData->PlayerOnlineReward().currentOnlineSecond;
  // Beyond the last step the share below would exceed 1 and overshoot the bar. Exactly at the last
  // step the share is 1, which gives the last mark.
  if (seconds > steps.back().Second()) return 1;

  // With steps at 5 and 10 minutes and marks at 0.42 and 1, 450 seconds give target 1, a share of
  // 150/300 and a fill of 0.71.
  const int target = GetCurrentTarget();
  const int startSecond = target > 0 ? steps[target - 1].Second() : 0;
  const float startFill = target > 0 ? progressSteps[target - 1] : 0;
  const float share = static_cast<float>(seconds - startSecond) /
                      static_cast<float>(steps[target].Second() - startSecond);
  return std::lerp(startFill, progressSteps[target], share);
}

int OnlineRewardPopup::GetCurrentTarget() const { return rewardData->GetCurrentTarget(); }
