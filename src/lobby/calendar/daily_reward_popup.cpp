/*
 * Wires the login calendar's buttons and redraws it whole at each opening. `OnOpen` leads to
 * `ShowViews`, which hands the shared `loginData` to the tiles and then to the chests. An item's
 * place in its vector is the day or chest index it is given.
 */
#include "lobby/calendar/daily_reward_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "lobby/calendar/daily_reward_data.h"
#include "lobby/calendar/daily_reward_items.h"

void DailyRewardPopup::Start() {
  okBtn->onClick.AddListener(this, &DailyRewardPopup::CheckClaimAndClose);
  closeBtn->onClick.AddListener(this, &DailyRewardPopup::Close);
}

void DailyRewardPopup::OnOpen() {
  UIPopupBase::OnOpen();
  AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
  ShowViews();
}

void DailyRewardPopup::ShowViews() {
  ShowWeekReward(loginData->GetWeekIndex());
  ShowLoginTimeReward();
}

void DailyRewardPopup::ShowWeekReward(int week) {
  for (int day = 0; day < std::ssize(dailyRewardItems); ++day) {
    dailyRewardItems[day]->ShowViews(*loginData, week, day);
  }
}

void DailyRewardPopup::ShowLoginTimeReward() {
  for (int index = 0; index < std::ssize(loginTimeRewardItems); ++index) {
    loginTimeRewardItems[index]->ShowViews(*loginData, index);
  }
  // The cast keeps the fraction that integer division would drop: 3 login days of 7 fill about
  // 0.43.
  loginProgressIm->SetFillAmount(static_cast<float>(loginData->LoginTime()) /
                                 DailyRewardData::DAYS_PER_WEEK);
}
