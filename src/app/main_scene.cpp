#include "app/scenes.h"
#include "battle/battlefield.h"
#include "battle/screen/game_play_screen.h"
#include "engine/ui/canvas.h"
#include "framework/theme/frames.h"
#include "lobby/dungeon/dungeon_screen.h"
#include "lobby/loading/start_up.h"
#include "lobby/locks/feature_unlock_item.h"
#include "lobby/navigation/lobby_frame.h"
#include "lobby/shop/shop_screen.h"

namespace {

void Lock(const LockableControl& control, FeatureType feature) {
  HideUntilUnlocked(control.holder, control.content, feature);
}

GamePlayScreen& AddHome(Node& parent) {
  const GamePlayScreenParts home = AddGamePlayScreen(parent);
  Lock(home.dailyReward, FeatureType::DailyReward);
  Lock(home.booster, FeatureType::Booster);
  Lock(home.exitButton, FeatureType::ExitButton);
  Lock(home.foodAds, FeatureType::FoodAds);
  Lock(home.skills, FeatureType::Skill);
  return home.screen;
}

}  // namespace

void BuildMainScene(Node& root) {
  root.AddChild("StartUp").Add<StartUp>();
  AddBattlefield(root);

  RectTransform& canvas = AddCanvas(root, "Canvas");
  const LobbyFrame lobby = AddLobbyFrame(canvas);
  lobby.SetScreen(UIManager::HOME, AddHome(lobby.screens));
  lobby.SetScreen(UIManager::SHOP, AddShopScreen(lobby.screens));
  lobby.SetScreen(UIManager::DUNGEONS, AddDungeonScreen(lobby.screens));
  theme::AddOverlays(canvas);
}
