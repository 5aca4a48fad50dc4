/*
 * Builds the main scene: the battlefield, then one canvas with the lobby frame, its five screens
 * and the overlays. The functions that add a frame or a screen return the parts that need more
 * wiring, and the helpers here put locks and badges on them.
 */
#include "app/scenes.h"
#include "battle/battlefield.h"
#include "battle/screen/game_play_screen.h"
#include "engine/ui/canvas.h"
#include "framework/theme/frames.h"
#include "lobby/boosters/booster_popup.h"
#include "lobby/boosters/buff_notification.h"
#include "lobby/dungeon/dungeon_screen.h"
#include "lobby/loading/start_up.h"
#include "lobby/locks/feature_unlock_item.h"
#include "lobby/navigation/lobby_frame.h"
#include "lobby/notifications/notify_handler.h"
#include "lobby/notifications/notify_utils.h"
#include "lobby/online_rewards/online_reward_button.h"
#include "lobby/quests/daily_quest_ui.h"
#include "lobby/shop/shop_screen.h"
#include "lobby/stones/stone_screen.h"
#include "lobby/tutorial/tutorial_controller.h"
#include "lobby/upgrades/upgrade_screen.h"

namespace {

void Lock(const LockableControl& control, FeatureType feature) {
  HideUntilUnlocked(control.holder, control.content, feature);
}

// Completes the battle screen with the lobby's own parts: five controls stay hidden until their
// feature is unlocked, and the badge, the quests and the online reward go into places that the
// screen provides. The caller gets just the screen, which it files under the home tab.
GamePlayScreen& AddHome(Node& parent) {
  const GamePlayScreenParts home = AddGamePlayScreen(parent);
  Lock(home.dailyReward, FeatureType::DailyReward);
  Lock(home.booster, FeatureType::Booster);
  Lock(home.exitButton, FeatureType::ExitButton);
  Lock(home.foodAds, FeatureType::FoodAds);
  Lock(home.skills, FeatureType::Skill);
  AddBoosterBadge(home.screen.boosterBtn->GetNode());
  AddDailyQuestUI(home.questStrip);
  AddOnlineRewardButton(home.rightColumn);
  return home.screen;
}

void AddTabBadges(const LobbyFrame& lobby) {
  using enum HandleNotifyType;
  // One badge can stand for several reasons: this one covers both UpgradeSpeed and Evolve.
  AddNotifyBadge(*lobby.tabBadges[UIManager::UPGRADES], {UpgradeSpeed, Evolve});
  AddNotifyBadge(*lobby.tabBadges[UIManager::STONES], {GachaStone});
}

}  // namespace

void BuildMainScene(Node& root) {
  root.AddChild("StartUp").Add<StartUp>();
  root.AddChild("NotifyUtils").Add<NotifyUtils>();
  AddBattlefield(root);

  RectTransform& canvas = AddCanvas(root, "Canvas");
  const LobbyFrame lobby = AddLobbyFrame(canvas);
  // Each screen is built under lobby.screens and then filed under its tab's index.
  lobby.SetScreen(UIManager::HOME, AddHome(lobby.screens));
  lobby.SetScreen(UIManager::UPGRADES, AddUpgradeScreen(lobby.screens));
  lobby.SetScreen(UIManager::STONES, AddStoneScreen(lobby.screens));
  lobby.SetScreen(UIManager::SHOP, AddShopScreen(lobby.screens));
  lobby.SetScreen(UIManager::DUNGEONS, AddDungeonScreen(lobby.screens));
  AddTabBadges(lobby);

  theme::AddOverlays(canvas);
  // The canvas must hold this node by now, since the result is dereferenced at once.
  Node& overPopups = *canvas.Find("TutorialHolder");
  AddTutorial(overPopups);
  AddBuffNotification(overPopups);
}
