/*
 * Checks which screens, titles, tabs and locks the player meets when moving between the lobby's
 * tabs and in and out of battle. Tests set progress in the model, then use the tabs and counters
 * and read the header, the background and which controls can be tapped. Locks are released by
 * changing the battle count or by the fixture's evolve step, which updates the model and sends the
 * signal as a pair.
 */
#include "battle/screen/game_play_screen.h"
#include "engine/drawing/screen.h"
#include "framework/signals/game_signal.h"
#include "framework/widgets/custom_select_button.h"
#include "lobby/dungeon/dungeon_screen.h"
#include "lobby/locks/lock_button.h"
#include "lobby/navigation/ui_manager.h"
#include "support/game_test.h"

namespace {

// The first currency view holds coins and the second gems. The coin button opens the gold
// exchange, the gem button the shop.
constexpr const char* COIN_PLUS = "PlayerCurrencyView.gotoBtn#0";
constexpr const char* GEM_PLUS = "PlayerCurrencyView.gotoBtn#1";

class NavigationTest : public GameTest {
 protected:
  std::optional<std::string> Header() const { return game.TextOf("GeneralHeaderUI.headerTxt"); }
  static ViewWithButton& TabOf(int tab) { return UIManager::Instance().tabs.at(tab); }

  /// Where the tab is, whether or not a lock covers it.
  void TapPlaceOf(int tab) {
    // Taps a point on the screen instead of a named control, so a lock lying over the tab receives
    // the tap.
    game.Tap(Camera::Main().WorldToScreen(TabOf(tab).btn->GetRect().WorldRect().Center()));
    game.Wait(0.5);
  }

  void LeaveBattle() {
    Tap("GamePlayScreen.exitBattle");
    Tap("ExitBattlePopup.yesBtn");
    // The result popup does not have to appear, so it is closed only if it can be tapped within
    // five seconds.
    if (game.WaitUntil([&] { return game.CanTap("EndGamePopup.closeBtn"); }, 5))
      Tap("EndGamePopup.closeBtn");
  }

  static void Evolve() {
    // The model moves first, because the signal carries the age already reached.
    Progress().EvolveAge();
    GameSignal::Battle().EvolveAge.Dispatch(Progress().currentUnlockAge);
  }
};

TEST_F(NavigationTest, EachTabShowsItsOwnScreenAndTitle) {
  // Ages count from 0 and titles from 1, so age 2 reads "Battle 3".
  StartAsVeteran([] { Progress().currentBattleAge = 2; });
  EXPECT_EQ(Header(), "Battle 3");
  EXPECT_TRUE(UIManager::Instance().GetGamePlayScreen().IsActiveAndEnabled());

  // Home stands last so that the way back from another tab is covered too.
  const std::pair<int, const char*> tabs[] = {{UIManager::UPGRADES, "Upgrades"},
                                              {UIManager::STONES, "Stones"},
                                              {UIManager::SHOP, "Shop"},
                                              {UIManager::DUNGEONS, "Dungeons"},
                                              {UIManager::HOME, "Battle 3"}};
  for (const auto& [chosen, title] : tabs) {
    OpenTab(chosen);
    EXPECT_EQ(Header(), title);
    EXPECT_EQ(UIManager::Instance().bg->IsActive(), chosen != UIManager::HOME);
    // Looks at all five tabs after each choice, so a tab that stays selected or a view that stays
    // active is caught as well.
    for (const auto& [tab, _] : tabs) {
      EXPECT_EQ(TabOf(tab).btn->IsSelect(), tab == chosen);
      EXPECT_EQ(TabOf(tab).view->GetNode().IsActive(), tab == chosen);
    }
  }
}

TEST_F(NavigationTest, TheCountersFollowThePurseAndLeadToMore) {
  StartAsVeteran([] { SetCoins(999); });
  EXPECT_EQ(game.TextOf("PlayerCurrencyView.playerCurrencyTxt#0"), "999");
  SetGems(1250);
  // Amounts from a thousand up are shortened, 1250 to "1.25K", while 999 above is written out.
  EXPECT_EQ(game.TextOf("PlayerCurrencyView.playerCurrencyTxt#1"), "1.25K");
  Tap(GEM_PLUS);
  EXPECT_EQ(Header(), "Shop");
}

TEST_F(NavigationTest, ABattleHidesTheTabsAndTheShopButNotTheGoldExchange) {
  Local().ads = Settings::Local::Ads::None;
  StartAsVeteran();
  Tap("GamePlayScreen.battleBtn");
  EXPECT_FALSE(game.CanTap("UIManager.tabs#3"));
  // In battle the gem button only shows a message and the header keeps its title, but the coin
  // button still opens the exchange.
  Tap(GEM_PLUS);
  EXPECT_TRUE(game.Shows("Can't open shop in battle!"));
  EXPECT_EQ(Header(), "Battle 1");
  Tap(COIN_PLUS);
  Tap("GoldExchangePopup.closeBtn");

  LeaveBattle();
  EXPECT_TRUE(UIManager::Instance().navigationBar->IsActive());
}

TEST_F(NavigationTest, LockedTabsExplainThemselvesAndOpenInTurn) {
  StartAsNewPlayer();
  // The shop is locked for a new player, so this shortcut must not lead there; the header is still
  // "Battle 1" at the end of the block.
  Tap(GEM_PLUS);
  TapPlaceOf(UIManager::SHOP);
  EXPECT_TRUE(game.Shows("Fight more battles to unlock this!"));
  TapPlaceOf(UIManager::STONES);
  EXPECT_TRUE(game.Shows("Unlock at genesis 2"));
  EXPECT_EQ(Header(), "Battle 1");

  // One battle opens tab 1 but not tab 3. One evolve, to the second age, then opens tab 2 but not
  // tab 4.
  PlayerModel::PlayerBattleCount().SetValue(1);
  EXPECT_TRUE(game.CanTap("UIManager.tabs#1"));
  EXPECT_FALSE(game.CanTap("UIManager.tabs#3"));
  Evolve();
  EXPECT_TRUE(game.CanTap("UIManager.tabs#2"));
  EXPECT_FALSE(game.CanTap("UIManager.tabs#4"));
}

TEST_F(NavigationTest, ControlsOfTheHomeTabAndTheBattleAppearWithTheirFeatures) {
  StartAsNewPlayer();
  EXPECT_FALSE(game.CanTap("GamePlayScreen.dailyRewardBtn"));
  Tap("GamePlayScreen.battleBtn");
  const auto controls = {"GamePlayScreen.exitBattle", "GamePlayScreen.boosterBtn"};
  for (const char* control : controls) EXPECT_FALSE(game.CanTap(control)) << control;
  // The count changes in the middle of the battle, so the controls have to appear without the
  // screen being opened again.
  PlayerModel::PlayerBattleCount().SetValue(20);
  game.Wait(0.5);
  for (const char* control : controls) EXPECT_TRUE(game.CanTap(control)) << control;
}

TEST_F(NavigationTest, AnAgeLockGoesWithTheEvolveThatReachesItsAge) {
  StartAsNewPlayer();
  const auto build = [](RectTransform& root) {
    // A lock for age 2, counted from 0. A new player starts at 0, so the first evolve reaches 1
    // and leaves the lock, and the second removes it.
    LockUntilAge(root.AddRect("Locked", place::Sized({300, 300})), 2);
  };
  // The lock is made before the evolves, so it has to notice them while it exists.
  Template::Ui("Test", build).Instantiate(&UIManager::Instance().GetNode());
  Evolve();
  game.Frames();
  Tap("LockButton.btnToast");
  EXPECT_TRUE(game.Shows("You need to Evolve"));
  Evolve();
  EXPECT_FALSE(game.CanTap("LockButton.btnToast"));
}

TEST_F(NavigationTest, TheDungeonCardShowsTheKeysThatWouldBeUsedNext) {
  StartAsVeteran();
  // Free keys go first: {1, 2} shows "1/2" with the plain icon. With none left, {0, 2} shows the
  // ad keys as "2/2" with the ad icon. When both are used up, {0, 0} falls back to the plain icon
  // and "0/2".
  const std::tuple<int, int, const char*, bool> cases[] = {
      {1, 2, "1/2", true}, {0, 2, "2/2", false}, {0, 0, "0/2", true}};
  for (const auto& [freeKeys, adKeys, text, isFree] : cases) {
    PlayerModel::PlayerKeyInfo() = {freeKeys, adKeys};
    OpenTab(UIManager::DUNGEONS);
    EXPECT_EQ(game.TextOf("ModeDungeon.keyInforTxt"), text);
    EXPECT_EQ(Scenes::Find<ModeDungeon>()->keyIcon->IsActive(), isFree);
    EXPECT_EQ(Scenes::Find<ModeDungeon>()->keyAdsIcon->IsActive(), !isFree);
    // Leaves the tab so that the next round opens it anew with its own keys.
    OpenTab(UIManager::HOME);
  }
}

TEST_F(NavigationTest, TheDungeonCardIsLockedByAgeOnTheFirstTimelineOnly) {
  StartAsVeteran();
  // The lowest age on both timelines, so only the timeline can explain why the second round is
  // unlocked.
  Progress().currentUnlockAge = 0;
  for (const int timeline : {0, 1}) {
    Progress().currentTimeline = timeline;
    OpenTab(UIManager::DUNGEONS);
    EXPECT_EQ(game.CanTap("ModeDungeon.openPopUpSelectDif"), timeline > 0);
    EXPECT_EQ(game.Shows("Unlock at genesis 4"), timeline == 0);
    OpenTab(UIManager::HOME);
  }
}

TEST_F(NavigationTest, ABossBattleIsFoughtOnTheHomeTabAndEndsInTheDungeons) {
  Local().ads = Settings::Local::Ads::None;
  StartAsVeteran();
  OpenTab(UIManager::DUNGEONS);
  Tap("ModeDungeon.openPopUpSelectDif");
  Tap("ChooseDifficultyPopup.battleBtn");
  // The background is off only on the home tab, so this shows that the boss battle moved the
  // player there.
  EXPECT_FALSE(UIManager::Instance().bg->IsActive());

  LeaveBattle();
  EXPECT_EQ(Header(), "Dungeons");
  // The boss battle must leave nothing behind: home shows its usual title and offers an ordinary
  // battle again.
  OpenTab(UIManager::HOME);
  EXPECT_EQ(Header(), "Battle 1");
  EXPECT_TRUE(game.CanTap("GamePlayScreen.battleBtn"));
}

}  // namespace
