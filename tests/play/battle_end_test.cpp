/*
 * Plays past the end of a battle: the fixture sends a crate over the field and fells the enemy
 * crystal, and the test then taps the crate, the meat ad and a blessing before the result opens.
 * Afterwards the recorded events and ads must show no sale, and the blessing must be in use with
 * its full time left.
 */
#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "battle/control/battle_controller.h"
#include "battle/crystals/crystal.h"
#include "model/boosters/booster_data.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using enum AirDropBuffType;

class BattleEndTest : public GameTest {
 protected:
  static const BlessingItem& AttackBlessing() {
    return BoosterData::GetInstance().Blessing(BoosterType::Attack);
  }
  static float AttackTimeLeft() {
    return AttackBlessing().PlayerBoosterItemInfo().durationBlessing;
  }

  /// A crate well over the field.
  void LaunchCrate() {
    AirDropBuffStatsData& airDrops = AirDropBuffStatsData::GetInstance();
    AirDropBuffs offer;
    for (const AirDropBuffType type : {NextFreeUnitCost, DoubleNextUnit, ReduceDamage}) {
      offer.push_back(*std::ranges::find(airDrops.buffInfos, type, &AirDropBuffInfo::buffType));
    }
    AirDropBuffStatsData::OnStartFlyingAds().Dispatch(offer);
    game.Wait(4);
  }
  static void FellEnemyCrystal() {
    // One blow of 1e30 ends the battle without the test having to know the crystal's health.
    BattleController::Instance().EnemyCrystal()->TakenDamage(KRNumber(1e30));
  }
  std::vector<std::string> Ads() const {
    std::vector<std::string> placements;
    for (const Json& line : game.Outbox("ads")) {
      if (line["params"].contains("placement")) placements.push_back(line["params"]["placement"]);
    }
    return placements;
  }
};

TEST_F(BattleEndTest, OnceTheCrystalHasFallenTheHudSellsNothingAndABlessingWaitsForTheNextBattle) {
  StartAsVeteran();
  Tap("GamePlayScreen.battleBtn");
  LaunchCrate();
  FellEnemyCrystal();
  // These taps throw when a control is out of reach, so they also show that the HUD can still be
  // touched after the fall.
  game.Tap("AirDropFlyingItem");
  game.Tap("MeatAdsButton.meatBtn");
  game.Tap("GamePlayScreen.boosterBtn");
  game.Wait(0.5);
  game.Tap("BlessingItemUI.useBtn#1");
  ASSERT_FALSE(IsOpen("EndGamePopup")) << "all of that before the result";

  ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("EndGamePopup.closeBtn"); }));
  EXPECT_FALSE(game.CanTap("LocalAd.close"));
  Tap("EndGamePopup.closeBtn");
  EXPECT_THAT(Events("air_drop_click"), IsEmpty());
  EXPECT_THAT(Ads(), Not(Contains("rew_add_meat")));

  const float fullTime = AttackBlessing().durationEffectUse;
  EXPECT_TRUE(AttackBlessing().IsUsing());
  game.Wait(60);
  // Exact equality holds because nothing may be subtracted during the 3600 frames outside a
  // battle, while three seconds of the next one must lower the value.
  EXPECT_EQ(AttackTimeLeft(), fullTime) << "a blessing spends battle time only";
  Tap("GamePlayScreen.battleBtn");
  game.Wait(3);
  EXPECT_LT(AttackTimeLeft(), fullTime);
}

}  // namespace
