#include "app/lobby_wiring.h"

#include "battle/lobby_link.h"
#include "framework/catalogues/object_finder.h"
#include "lobby/loading/no_internet_popup.h"
#include "lobby/navigation/ui_manager.h"
#include "lobby/settings/rate_us_popup.h"

void ConnectLobby() {
  LobbyLink& link = LobbyLink::Current();
  link.gotoHome = [] { UIManager::Instance().GotoHome(); };
  link.backDungeonScreen = [] { UIManager::Instance().BackDungeonScreen(); };
  link.openRateUsPopup = [] { RateUsPopup::OpenViewAsync(); };

  DebugActions::Current().openNoInternetPopup = [] { NoInternetPopup::OpenViewAsync(); };
}
