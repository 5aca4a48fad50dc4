/*
 * Follows an air drop from the flying crate through the offer popup to the buffs it grants.
 * Tapping the crate opens an offer of three buffs and stops the time scale until a claim, a close
 * or the battle's result sets it going again. The tests concentrate on awkward timing: a second
 * claim, a late ad reward, a close during opening, and a battle that ends as the offer comes up.
 * In each the time scale must end up right and no buff may be granted twice or after the fall.
 */
#include "battle/popups/air_drop_popup.h"

#include "battle/air_drops/air_drop_flying_item.h"
#include "battle/screen/battle_screen_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum AirDropBuffType;

namespace {

constexpr const char* CRATE = "AirDropFlyingItem";

class AirDropTest : public BattleScreenTest {
 protected:
  /// Returns once the crate is well over the field.
  void Launch(AirDropBuffType first = NextFreeUnitCost) {
    // Sends the crate off directly instead of waiting for the game's own timer. The order of the
    // three sets the popup's indexes, so ReduceDamage is item 2, the one that can be claimed only
    // through an ad.
    AirDropBuffStatsData::OnStartFlyingAds().Dispatch(
        {Buff(first), Buff(DoubleNextUnit), Buff(ReduceDamage)});
    game.Wait(4);
  }
  void OpenOffer(AirDropBuffType first = NextFreeUnitCost) {
    Launch(first);
    TapAndWait(CRATE);
  }

  // Looks among active objects only, so a crate that has been opened or lost counts as none.
  static AirDropFlyingItem* FlyingCrate() {
    return Scenes::TreeRoot().GetInChildren<AirDropFlyingItem>(Search::ActiveOnly);
  }
  // Keeps the order in which the buffs are held, which the ElementsAre checks rely on.
  static std::vector<AirDropBuffType> ActiveBuffs() {
    std::vector<AirDropBuffType> types;
    for (const auto& buff : AirDropBuffStatsData::GetInstance().PlayerBuffInfos()) {
      types.push_back(buff.buffType);
    }
    return types;
  }
};

class AirDropOfferTest : public AirDropTest {
 protected:
  void SetUp() override {
    AirDropTest::SetUp();
    Fight();
    FortifyCrystals();
  }
};

TEST_F(AirDropOfferTest, ACrateComesByItselfAndIsLostAtTheEndOfItsPathOrOfTheBattle) {
  ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap(CRATE); }, 25));
  game.Wait(10);
  EXPECT_FALSE(FlyingCrate());
  EXPECT_THAT(Popups(), IsEmpty());

  ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap(CRATE); }, 25));
  Leave();
  EXPECT_FALSE(FlyingCrate());
}

TEST_F(AirDropOfferTest, AFingerHoldsTheCrateStill) {
  Launch();
  game.Press(CRATE);
  game.Frames();
  const float held = FlyingCrate()->GetNode().Position().x;
  game.Wait(1);
  EXPECT_EQ(FlyingCrate()->GetNode().Position().x, held);

  // The finger slides off the crate before it is lifted, so the release is no tap and opens no
  // offer.
  game.Move({10, 600});
  game.Release();
  game.Wait(1);
  EXPECT_GT(FlyingCrate()->GetNode().Position().x, held);
}

TEST_F(AirDropOfferTest, TheGameStandsStillUntilOneFreeBuffIsClaimed) {
  OpenOffer(GainUnit);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(FlyingCrate());
  EXPECT_EQ(game.TextOf("AirDropBuffItem.buffCountTxt#0"), "+1 Unit");
  EXPECT_EQ(game.TextOf("AirDropBuffItem.effectTxt#2"), "Take 50% less damage for 30s");

  game.Tap("AirDropBuffItem.claimNormalBtn#0");
  // A second claim, made directly on the popup right after the first, must be ignored: no
  // DoubleNextUnit appears and only one claim is logged. GainUnit is paid out as a unit at once,
  // so no buff remains active either.
  AirDropPopup::GetView()->OnClaim(Buff(DoubleNextUnit).buffIndex);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Units(TeamId::Player).size(), 1u);
  EXPECT_THAT(ActiveBuffs(), IsEmpty());
  EXPECT_EQ(Events("air_drop_normal_claim").size(), 1u);
}

TEST_F(AirDropOfferTest, TheRareBuffAndAllThreeEachNeedAWholeAd) {
  OpenOffer();
  EXPECT_FALSE(game.CanTap("AirDropBuffItem.claimNormalBtn#2"));
  // The skipped ad is still logged as shown, which is why its placement appears twice in the list
  // below, but it grants nothing.
  game.Tap("AirDropBuffItem.claimAdsBtn#2");
  SkipAd();
  EXPECT_THAT(ActiveBuffs(), IsEmpty());
  game.Tap("AirDropBuffItem.claimAdsBtn#2");
  WatchAd();
  EXPECT_THAT(ActiveBuffs(), ElementsAre(ReduceDamage));

  OpenOffer();
  game.Tap("AirDropPopup.claimAllBtn");
  WatchAd();
  // ReduceDamage was already active when all three were claimed, and it is still listed once.
  EXPECT_THAT(ActiveBuffs(), ElementsAre(ReduceDamage, NextFreeUnitCost, DoubleNextUnit));
  EXPECT_THAT(Ads(), ElementsAre("rew_air_drop_item", "rew_air_drop_item", "rew_air_drop_all"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AirDropOfferTest, AnAdsRewardThatComesAfterAClaimAddsNothing) {
  OpenOffer();
  TapAndWait("AirDropPopup.claimAllBtn");
  // The claim is made while the ad is running, so the reward that follows finds the offer already
  // settled.
  AirDropPopup::GetView()->OnClaim(Buff(DoubleNextUnit).buffIndex);
  WatchAd();
  EXPECT_THAT(ActiveBuffs(), ElementsAre(DoubleNextUnit));
}

TEST_F(AirDropOfferTest, APopupClosedWhileItOpensOrWhileHiddenLeavesTheTimeScaleAlone) {
  Launch();
  game.Tap(CRATE);
  // Three frames are too few for the popup to finish opening, so Close() arrives in the middle of
  // it.
  game.Frames(3);
  AirDropPopup::GetView()->Close();
  game.Wait(1);
  EXPECT_EQ(Time::Scale(), 1);

  OpenOffer();
  TapAndWait("AirDropPopup.closeBtn");
  TapAndWait("GamePlayScreen.exitBattle");
  // The exit popup now holds the time at 0. Closing the offer again while it is hidden must not
  // set the scale back to 1.
  AirDropPopup::GetView()->Close();
  EXPECT_EQ(Time::Scale(), 0);
  TapAndWait("ExitBattlePopup.yesBtn");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AirDropOfferTest, AnOfferOpenAtTheFallGrantsNothingAndItsResultSetsTheGameGoingAgain) {
  OpenOffer();
  TapAndWait("AirDropPopup.closeBtn");  // the next offer comes up with its tap
  Launch();
  game.Tap(CRATE);
  // The crystal falls right after the tap, before the offer has come up. It still opens and stops
  // the time, but its three buttons must do nothing.
  FellCrystal(TeamId::Player);
  game.Wait(POPUP_TIME);
  EXPECT_EQ(Time::Scale(), 0);
  game.Tap("AirDropBuffItem.claimNormalBtn#0");
  game.Tap("AirDropBuffItem.claimAdsBtn#2");
  game.Tap("AirDropPopup.claimAllBtn");
  EXPECT_THAT(Events("air_drop_normal_claim"), IsEmpty());
  EXPECT_THAT(Ads(), IsEmpty());

  // Collecting the result has to undo the stop, as the offer was never claimed or closed.
  CollectResult();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(IsHome());
}

/// After a campaign battle, as a player comes to the dungeon.
class AirDropInDungeonTest : public AirDropTest {
 protected:
  void SetUp() override {
    AirDropTest::SetUp();
    EnterDungeonAfterABattle();
    FortifyCrystals();
  }
};

TEST_F(AirDropInDungeonTest, ACrateTappedAsTheBossDiesLeavesTheResultInReachAndTheGameGoing) {
  Launch();
  TapAsTheBossDies(CRATE);  // the run's first offer, which comes up a frame later
  // The offer must give way to the result popup; opened on top, it would stop the time and keep
  // the result out of reach.
  EXPECT_THAT(Popups(), ElementsAre("EndGamePopup"));

  CollectResult();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(lobbyCalls, Contains("dungeons"));
}

}  // namespace
