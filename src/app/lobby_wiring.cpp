/*
 * Fills the hooks through which the battle and the debug actions reach the lobby without including
 * it. The lambdas look up the UIManager and the other objects when they are called, so this can
 * run before a scene exists.
 */
#include "app/lobby_wiring.h"

#include "battle/lobby_link.h"
#include "framework/catalogues/object_finder.h"
#include "lobby/boosters/booster_popup.h"
#include "lobby/calendar/daily_reward_data.h"
#include "lobby/calendar/daily_reward_popup.h"
#include "lobby/loading/no_internet_popup.h"
#include "lobby/navigation/ui_manager.h"
#include "lobby/settings/rate_us_popup.h"
#include "lobby/tutorial/tutorial_controller.h"

void ConnectLobby() {
  LobbyLink& link = LobbyLink::Current();
  link.gotoHome = [] { UIManager::Instance().GotoHome(); };
  link.backDungeonScreen = [] { UIManager::Instance().BackDungeonScreen(); };
  link.openBoosterPopup = [] { BoosterPopup::OpenViewAsync(&BoosterPopup::ShowViews); };
  link.startGolemTutorial = [] {
    TutorialController::Instance().StartTutorial(TutorialType::SkillGolem);
  };
  link.openRateUsPopup = [] { RateUsPopup::OpenViewAsync(); };

  link.openDailyRewardPopup = [] { DailyRewardPopup::OpenViewAsync(); };
  link.isHasDailyReward = [] { return DailyRewardData::GetInstance().IsHasReward(); };
  // This one goes by way of an event: a change of the daily reward is passed on to whoever listens
  // on the link.
  DailyRewardData::OnDailyRewardUpdate().AddListener(
      [] { LobbyLink::Current().onDailyRewardUpdate.Dispatch(); });

  DebugActions::Current().openNoInternetPopup = [] { NoInternetPopup::OpenViewAsync(); };
}
