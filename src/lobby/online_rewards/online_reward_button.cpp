/*
 * Redraws the countdown and the red dot on each update of the reward data while the button is
 * enabled. A tap opens the popup. The data listener lives from OnEnable to OnDisable, while the
 * tap is wired in Start.
 */
#include "lobby/online_rewards/online_reward_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/text/duration_text.h"
#include "lobby/online_rewards/online_reward_data.h"
#include "lobby/online_rewards/online_reward_popup.h"

void OnlineRewardButton::Start() {
  onlineBtn->onClick.AddListener(this, &OnlineRewardButton::ShowOnlineRewardPopup);
}

void OnlineRewardButton::OnEnable() {
  // Listening comes first, since showing may disable the button again.
  OnlineRewardData::OnUpdateOnlineReward().AddListener(this, &OnlineRewardButton::ShowViews);
  ShowViews();
}

void OnlineRewardButton::OnDisable() {
  OnlineRewardData::OnUpdateOnlineReward().RemoveListeners(this);
}

void OnlineRewardButton::ShowViews() {
  timeCounterTxt->SetText(rewardData->IsComplete()
                              ? "Completed"
                              : StringUtils::FormatMinute(rewardData->GetCountdownToReward()));
  CheckNotification();
  // Comes last, as hiding the node ends the listening too: no later update brings the button back
  // by itself.
  GetNode().SetActive(!rewardData->IsAllRewarded());
}

void OnlineRewardButton::CheckNotification() {
  notifyGo->SetActive(rewardData->IsCanClaimAnything());
}

void OnlineRewardButton::ShowOnlineRewardPopup() { OnlineRewardPopup::OpenViewAsync(); }
