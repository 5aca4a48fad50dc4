/*
 * Prepares the lobby in three steps: the popup layouts go into the shared popup data, the
 * catalogues are loaded, and the daily features are registered with the daily reset. The reset's
 * callbacks work through the same data singletons that are loaded here.
 */
#include "lobby/lobby_setup.h"

#include "framework/time/daily_reset.h"
#include "lobby/boosters/booster_popup.h"
#include "lobby/boosters/booster_vip_ui.h"
#include "lobby/buffs/total_stone_buff_infos_popup.h"
#include "lobby/calendar/daily_reward_data.h"
#include "lobby/calendar/daily_reward_popup.h"
#include "lobby/evolve/timeline_popup.h"
#include "lobby/loading/no_internet_popup.h"
#include "lobby/online_rewards/online_reward_data.h"
#include "lobby/online_rewards/online_reward_popup.h"
#include "lobby/quests/daily_quest_data.h"
#include "lobby/settings/rate_us_popup.h"
#include "lobby/settings/setting_popup.h"
#include "lobby/shop/gold_exchange_popup.h"
#include "lobby/stones/gacha_result_popup.h"
#include "lobby/stones/stone_detail_popup.h"
#include "lobby/stones/summon_rate_popup.h"
#include "lobby/tutorial/tutorial_data.h"
#include "lobby/upgrades/unit_compare_popup.h"

namespace {

void AddLobbyPopups(PopupData& popups) {
  popups.Add(LayOutBoosterPopup);
  popups.Add(LayOutBoosterVipUIDetail);
  popups.Add(LayOutDailyRewardPopup);
  popups.Add(LayOutGachaResultPopup);
  popups.Add(LayOutGoldExchangePopup);
  popups.Add(LayOutNoInternetPopup);
  popups.Add(LayOutOnlineRewardPopup);
  popups.Add(LayOutRateUsPopup);
  popups.Add(LayOutSettingPopup);
  popups.Add(LayOutStoneDetailPopup);
  popups.Add(LayOutSummonRatePopup);
  popups.Add(LayOutTimelinePopup);
  popups.Add(LayOutTotalStoneBuffInfosPopup);
  popups.Add(LayOutUnitComparePopup);
}

/// Each record turns to the new day by itself when it is loaded.
void JoinDailyReset() {
  // The result is dropped: the call is made for the turn to the new day that comes with it.
  DailyReset::Register("daily quests", [] { DailyQuestData::GetInstance().PlayerQuestInfo(); });
  DailyReset::Register("login calendar", [] { DailyRewardData::GetInstance().Load(); });
  DailyReset::Register("online rewards",
                       [] { OnlineRewardData::GetInstance().PlayerOnlineReward(); });
}

}  // namespace

void SetUpLobby() {
  AddLobbyPopups(UIPopupBase::GetPopupData());
  // Loading comes before the reset is joined, so the catalogues are in place by the time a
  // callback can run. If a bad catalogue makes this throw, no callback gets registered.
  DataHolder::GetInstance()
      .Load<AllTutorialData, DailyQuestData, DailyRewardData, OnlineRewardData>();
  JoinDailyReset();
}
