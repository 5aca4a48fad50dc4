/*
 * Starts up the daily features and adds their home screen entries. `SetUpDailyFeatures` loads the
 * three catalogues and registers a callback for each with `DailyReset`; `AddDailyFeatures` only
 * builds views.
 */
#include "lobby/daily_features.h"

#include "battle/screen/game_play_screen.h"
#include "framework/time/daily_reset.h"
#include "lobby/calendar/daily_reward_data.h"
#include "lobby/online_rewards/online_reward_button.h"
#include "lobby/online_rewards/online_reward_data.h"
#include "lobby/quests/daily_quest_data.h"
#include "lobby/quests/daily_quest_ui.h"

void SetUpDailyFeatures() {
  DataHolder::GetInstance().Load<DailyQuestData, DailyRewardData, OnlineRewardData>();

  // Each record turns to the new day by itself when it is loaded.
  DailyReset::Register("daily quests", [] { DailyQuestData::GetInstance().PlayerQuestInfo(); });
  // Each callback fetches its instance when it runs and holds no reference to it in between.
  DailyReset::Register("login calendar", [] { DailyRewardData::GetInstance().Load(); });
  DailyReset::Register("online rewards",
                       [] { OnlineRewardData::GetInstance().PlayerOnlineReward(); });
}

void AddDailyFeatures(const GamePlayScreenParts& home) {
  AddDailyQuestUI(home.questStrip);
  AddOnlineRewardButton(home.rightColumn);
}
