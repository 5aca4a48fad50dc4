/*
 * Plays the upgrades screen in a running game and compares what it shows with what the model
 * holds. The fixture starts a veteran, opens the tab and acts through node names, where #n picks
 * one of several nodes of the same name. Expected prices are computed from the model, not written
 * as numbers. Progress, coins and recorded events are read afterwards, so a purchase is judged by
 * its effects and not by a changed text alone.
 */
#include "lobby/upgrades/upgrade_screen.h"

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "framework/text/number_text.h"
#include "framework/widgets/custom_hold_button.h"
#include "framework/widgets/custom_select_button.h"
#include "lobby/upgrades/unit_unlock_item.h"
#include "lobby/upgrades/upgrade_stat_item.h"
#include "model/ages/timeline_data.h"
#include "model/player/upgrade_config.h"
#include "model/stones/stone_data.h"
#include "support/spending_test.h"

namespace {

using testing::ElementsAre;

constexpr const char* FOOD_BUTTON = "UpgradeStatItem.upgradeBtn#0";
// Each card has two stat texts, so #0 is the damage on the first card and #2 the damage on the
// second.
constexpr const char* MELEE_DAMAGE = "UnitUnlockItem.unitStatInfos#0";

class UpgradeScreenTest : public SpendingTest {
 protected:
  // The preparation goes into the start of the game, so coins or progress set there are in place
  // before the screen opens.
  void Open(const Preparation& prepare = [] {}) {
    StartAsVeteran(prepare);
    OpenTab(UIManager::UPGRADES);
  }
  // The half second after the release leaves time for a late extra purchase to happen, so the
  // checks that follow would count it.
  void HoldFood(double seconds) {
    game.Press(FOOD_BUTTON);
    game.Wait(seconds);
    game.Release();
    game.Wait(0.5);
  }
  static int FoodLevel() { return Progress().UpgradeLevel(UpgradeStatType::FoodProduction); }
  static float FoodPrice(int level) {
    return UpgradeConfig::GetCostUpgradeFoodProduction(level).ToFloat();
  }
  static const GenesisUnit& Unit(TierType tier) {
    return AllTimelineData::GetInstance().PlayerAge().Unit(tier);
  }
  static float Damage(const GenesisUnit& unit) {
    return unit.statInfo.Get(CharacterStatType::Damage).initValue.ToFloat();
  }
  /// Gives a stone that raises damage only, and answers the new multiplier.
  static float GiveDamageStone() {
    StoneData::GetInstance().stoneItems.at(0).AddItem(1);
    return PlayerModel::Instance().GetBuffWithStat(StoneBuffType::UnitAttack);
  }
};

TEST_F(UpgradeScreenTest, AlwaysOpensOnTheUpgradesAndLocksEvolveAtFirst) {
  StartWith([] { PlayerModel::PlayerBattleCount().SetValue(1); });
  OpenTab(UIManager::UPGRADES);
  EXPECT_FALSE(game.CanTap("UpgradeScreen.tabs#1"));

  // The count changes while the screen is open, so the tab has to unlock without being reopened.
  PlayerModel::PlayerBattleCount().SetValue(20);
  Tap("UpgradeScreen.tabs#1");
  EXPECT_EQ(game.TextOf("GeneralHeaderUI.headerTxt"), "Evolution");
  EXPECT_FALSE(game.CanTap(FOOD_BUTTON));

  // Leaves with Evolution still selected; coming back must select Upgrades again.
  OpenTab(UIManager::HOME);
  OpenTab(UIManager::UPGRADES);
  EXPECT_EQ(game.TextOf("GeneralHeaderUI.headerTxt"), "Upgrades");
  EXPECT_FALSE(game.CanTap("EvolveView.evolveBtn"));
}

TEST_F(UpgradeScreenTest, TheLockedEvolveTabsPadlockStandsClearOfItsCaption) {
  StartWith([] { PlayerModel::PlayerBattleCount().SetValue(1); });
  OpenTab(UIManager::UPGRADES);
  Node& tab = Scenes::Find<UpgradeScreen>()->tabs.at(1).btn->GetNode();
  const auto& caption = *tab.Find("Caption")->Get<Text>();
  const Rect ink = caption.InkBox();
  const Affine toWorld = caption.GetNode().ToWorld();
  // Carrying just two corners over to world space gives a proper box only while the caption is
  // neither rotated nor mirrored.
  const Rect letters{toWorld.Point(ink.min), toWorld.Point(ink.max)};
  const Rect padlock = tab.Find("Padlock")->AsRect()->WorldRect();
  EXPECT_TRUE(padlock.min.x > letters.max.x) << "the padlock stands after the last letter";
}

TEST_F(UpgradeScreenTest, EachTapBuysExactlyOneLevelHoweverQuickOrSlow) {
  // The purse far exceeds the price of three levels, so a repeated purchase would not be hidden by
  // a lack of coins.
  Open([] { SetCoins(900); });
  game.Tap(FOOD_BUTTON);
  game.Tap(FOOD_BUTTON);
  EXPECT_EQ(FoodLevel(), 2);
  // A press of 0.35 seconds must still count as a single tap and buy one level.
  HoldFood(0.35);
  EXPECT_EQ(FoodLevel(), 3);
  // A price is looked up by the level held before the purchase, so reaching level 3 costs prices
  // 0, 1 and 2.
  EXPECT_NEAR(Coins(), 900 - FoodPrice(0) - FoodPrice(1) - FoodPrice(2), 0.01);
  EXPECT_EQ(game.TextOf("UpgradeStatItem.valueTxt#0"), "0.24/s");
  EXPECT_EQ(Events("upgrade_food").size(), 3);
}

TEST_F(UpgradeScreenTest, TheLastCoinsBuyALevelAndOnlyTheNextTapOffersTheExchange) {
  // Exactly the price of the first level, so the purchase must succeed and leave 0.
  Open([] { PlayerModel::PlayerCoin().SetValue(UpgradeConfig::GetCostUpgradeBaseHealth(0, 3)); });
  Tap("UpgradeStatItem.upgradeBtn#1");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(game.TextOf("UpgradeStatItem.valueTxt#1"),
            UpgradeConfig::GetBaseHealth(1, 3).ToString());
  // The food button must follow the emptied purse too, although another item was bought.
  EXPECT_FALSE(Shown<UpgradeStatItem>(0).upgradeBtn->IsSelect());
  EXPECT_FALSE(IsOpen("GoldExchangePopup"));
  EXPECT_TRUE(Events("upgrade_food").empty());

  Tap("UpgradeStatItem.upgradeBtn#1");
  EXPECT_TRUE(IsOpen("GoldExchangePopup"));
  EXPECT_EQ(Progress().UpgradeLevel(UpgradeStatType::CrystalHealth), 1);
}

TEST_F(UpgradeScreenTest, HoldingBuysWhileTheCoinsLastAndAgainWhenMoreArrive) {
  // The one coin left over is too little for a fourth level, so buying has to stop at three with
  // the button still down.
  Open([] { SetCoins(FoodPrice(0) + FoodPrice(1) + FoodPrice(2) + 1); });
  game.Press(FOOD_BUTTON);
  game.Wait(2);
  EXPECT_EQ(FoodLevel(), 3);
  EXPECT_THAT(Spent("Coin"), ElementsAre(int(FoodPrice(0)), int(FoodPrice(1)), int(FoodPrice(2))));

  // The button has not been released yet: the same press must resume buying, and running dry in
  // between must not open the exchange.
  SetCoins(FoodPrice(3) + 1);
  game.Wait(1);
  game.Release();
  game.Wait(0.5);
  EXPECT_EQ(FoodLevel(), 4);
  EXPECT_FALSE(IsOpen("GoldExchangePopup"));
}

TEST_F(UpgradeScreenTest, AUnitIsAMysteryUntilItIsBoughtForGood) {
  Open();
  const GenesisUnit& ranger = Unit(TierType::Ranger);
  const float price = ranger.UnlockPrice().ToFloat();
  EXPECT_EQ(game.TextOf("UnitUnlockItem.unitStatInfos#2"), "???");
  Tap("UnitUnlockItem.infoBtn#1");
  EXPECT_TRUE(game.Shows("Need unlock this unit"));
  EXPECT_FALSE(IsOpen("UnitComparePopup"));
  // Without enough coins the tap leads to the exchange, and closing that leaves the unit locked.
  Tap("UnitUnlockItem.unlockBtn#1");
  Tap("GoldExchangePopup.closeBtn");
  EXPECT_FALSE(Progress().IsUnlocked(TierType::Ranger));

  // Setting the coins must light the button on the open card at once, with no wait or reopening.
  PlayerModel::PlayerCoin().SetValue(ranger.UnlockPrice());
  EXPECT_TRUE(Shown<UnitUnlockItem>(1).unlockBtn->IsSelect());
  Tap("UnitUnlockItem.unlockBtn#1");
  game.Wait(1);
  EXPECT_EQ(game.TextOf("UnitUnlockItem.unitNameTxt#1"), ranger.unitName);
  EXPECT_EQ(game.TextOf("UnitUnlockItem.unitStatInfos#2"), StringUtils::FloatToF2(Damage(ranger)));
  // The event carries whole coins, so the price is truncated. A list of one also shows that the
  // earlier refused tap recorded no spending.
  EXPECT_THAT(Spent("Coin"), ElementsAre(std::trunc(price)));

  Restart();
  EXPECT_TRUE(Progress().IsUnlocked(TierType::Ranger));
  EXPECT_EQ(Coins(), 0);
}

TEST_F(UpgradeScreenTest, ACardThatHasNotBeenFilledIgnoresTheCoins) {
  StartAsVeteran();
  // The upgrades tab has not been opened here, so the card has no unit or price yet. A huge
  // balance must not make it look affordable.
  UnitUnlockItem& card = *Scenes::TreeRoot().GetInChildren<UnitUnlockItem>();
  card.OnValueChange(KRNumber(1e9));
  EXPECT_FALSE(card.unlockBtn->IsSelect());
}

TEST_F(UpgradeScreenTest, AStatThatHasGrownCountsUpAndOneThatFallsEndsTheCount) {
  Open();
  const float base = Damage(Unit(TierType::Melee));
  // The reference is kept across both reopenings, so the colour and number belong to one and the
  // same text throughout.
  const Text& text = *Shown<UnitUnlockItem>().unitStatInfos[0];
  EXPECT_EQ(game.TextOf(MELEE_DAMAGE), StringUtils::FloatToF2(base));
  EXPECT_EQ(text.GetColor(), Color::White());

  const float factor = GiveDamageStone();
  OpenTab(UIManager::UPGRADES);
  EXPECT_EQ(text.GetColor(), (Color{0, 1, 0, 1}));
  EXPECT_NEAR(std::stof(text.GetText()), base * factor, 0.01);

  // A new timeline puts the player back in the first age, so the melee unit is a different one.
  // Its damage is therefore looked up again below, while the stone's factor still applies.
  Progress().UnlockTimeline();
  OpenTab(UIManager::UPGRADES);
  game.Wait(1);
  EXPECT_NEAR(std::stof(text.GetText()), Damage(Unit(TierType::Melee)) * factor, 0.01);
  EXPECT_EQ(text.GetColor(), Color::White());
}

TEST_F(UpgradeScreenTest, TheComparisonShowsTheNextEnemyWithBothSidesFactors) {
  Open([] {
    // Age 1 is where the next battle takes place, so the enemy is taken from there, while the
    // player's unit follows the unlocked age.
    Progress().currentTimeline = 1;
    Progress().currentBattleAge = 1;
  });
  const float factor = GiveDamageStone();
  Tap("UnitUnlockItem.infoBtn#0");

  const AllTimelineData& data = AllTimelineData::GetInstance();
  const GenesisUnit& enemy = data.Age(1).Unit(TierType::Melee);
  const float toughness = data.GetHpConfigEnemy(1);
  const KRNumber health = enemy.statInfo.Get(CharacterStatType::Health).initValue * toughness;
  const KRNumber damage = KRNumber(Damage(Unit(TierType::Melee))) * factor;
  // The factor is printed without trailing zeros, so 1.5 gives (x1.5) and 2 gives (x2).
  EXPECT_EQ(game.TextOf("UnitComparePopup.playerUnitStatInfos#0"),
            fmt::format("{} (x{:g})", damage.FormatString(), factor));
  // Toughness multiplies enemy health only, so enemy damage is shown bare, without a factor in
  // brackets.
  EXPECT_EQ(game.TextOf("UnitComparePopup.enemiesUnitStatInfos#0"),
            KRNumber(Damage(enemy)).FormatString());
  EXPECT_EQ(game.TextOf("UnitComparePopup.enemiesUnitStatInfos#1"),
            fmt::format("{} (x{:g})", health.FormatString(), toughness));
  Tap("UnitComparePopup.closeBtn");
  EXPECT_FALSE(IsOpen("UnitComparePopup"));
}

}  // namespace
