/*
 * Exercises how a battle ends and what that leaves behind, in the campaign and in the dungeon.
 * Each test starts a battle, brings about an end by a crystal's fall, a boss's death or Leave, and
 * then compares the player's progress, battle count, rewards and logged events. The order of steps
 * matters: some effects are due at the fall or the death itself, others once CollectResult has
 * run, so several checks sit between the two. The dungeon fixture builds on the campaign one and
 * also counts returns to the dungeon screen.
 */
#include "battle/crystals/crystal.h"
#include "battle/lobby_link.h"
#include "battle/modes/dropped_coin.h"
#include "battle/skills/skill_data.h"
#include "battle/states/base_character_state_machine.h"
#include "framework/overlays/destination_point.h"
#include "support/battle_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double BOSS_ARRIVAL = 5.1;  // seconds

class BattleResultTest : public BattleTest {
 protected:
  static int BattleCount() { return PlayerModel::PlayerBattleCount().Value(); }

  // Flattens each kept event into "name key=value ...", so that one ElementsAre checks names,
  // parameters and order together. Names that neither contain "level" nor start with "phase" are
  // dropped, which keeps unrelated analytics from breaking the exact lists. Parameters of the kept
  // events have to be strings.
  std::vector<std::string> LevelEvents() const {
    std::vector<std::string> events;
    for (const Json& line : game.Outbox("analytics")) {
      const std::string name = line["name"];
      if (name.find("level") == name.npos && !name.starts_with("phase")) continue;
      events.push_back(name);
      for (const auto& [key, value] : line["params"].items()) {
        events.back() += fmt::format(" {}={}", key, value.get<std::string>());
      }
    }
    return events;
  }
};

TEST_F(BattleResultTest, SoldiersFellTheCrystalAndWinTheNextPhaseAndItsCoins) {
  StartCampaign();
  for (int i = 0; i < 5; ++i) SpawnPlayer();
  ASSERT_TRUE(game.WaitUntil([] { return !BattleController::IsFighting(); }, 17));
  EXPECT_TRUE(Battle().isBattle);
  for (BaseCharacter* unit : Units(TeamId::Player)) {
    EXPECT_EQ(unit->Fsm().CurrentState(), unit->Fsm().GetState(StateID::Idle));
  }

  CollectResult();
  EXPECT_NEAR(Coins(), 50, 2);  // two for each of the crystal's 25 points
  EXPECT_EQ(Progress().currentPhaseType, PhaseType::Phase_2);
  EXPECT_EQ(BattleCount(), 1);
  EXPECT_FALSE(Battle().isBattle);
  EXPECT_THAT(BattleController::Characters(), IsEmpty());
}

TEST_F(BattleResultTest, AnUndefendedCrystalFallsAndTheLevelStaysUnwon) {
  StartCampaign();
  ASSERT_TRUE(game.WaitUntil([] { return !BattleController::IsFighting(); }, 60));
  CollectResult();
  EXPECT_EQ(Progress().currentPhaseType, PhaseType::Phase_1);
  EXPECT_EQ(BattleCount(), 1);
  EXPECT_THAT(LevelEvents(),
              ElementsAre("phase_type_1", "level_start level=1", "game_level_start game_level=1",
                          "level_fail level=1 phase=1", "game_level_fail game_level=1 phase=1"));
}

TEST_F(BattleResultTest, AWinIsReportedByItsLevelAcrossTimelines) {
  // The start events name this level 2 while the completion events name it 14, so the expected
  // strings pin both numberings.
  Progress().currentTimeline = 2;
  StartCampaign(1, PhaseType::Phase_2);
  FellCrystal(TeamId::Enemy);
  game.Wait(RESULT_DELAY);
  EXPECT_THAT(LevelEvents(),
              ElementsAre("phase_type_1", "level_start level=2", "game_level_start game_level=2",
                          "level_complete level=14 phase=2",
                          "game_level_complete game_level=14 phase=2", "level_complete_14_2"));
}

TEST_F(BattleResultTest, FightingAgainStepsEachUnitOnceAStep) {
  StartCampaign();
  BaseCharacter& soldier = SpawnPlayer();
  // The stun serves as a clock: if each further Fight() added another step for the unit, one
  // second would take about 3 off it instead of 1.
  soldier.MakeStun(10);
  game.Wait(0.5);
  const float stunLeft = soldier.Stats().TimeStun();

  Battle().Fight();
  Battle().Fight();
  game.Wait(1);
  EXPECT_NEAR(stunLeft - soldier.Stats().TimeStun(), 1, 0.05);
}

TEST_F(BattleResultTest, LeavingStopsTheFightAndCountsNothing) {
  StartCampaign();
  const BaseCharacter& soldier = SpawnPlayer();
  game.Wait(1);
  EXPECT_TRUE(Battle().Leave());
  game.Frames(3);
  const Vec2 place = soldier.GetNode().Position();
  const float food = Food();

  // The crystal falls after the player has left, so this fall must neither count a battle nor move
  // the phase on.
  FellCrystal(TeamId::Enemy);
  game.Wait(30);
  EXPECT_FALSE(Battle().Leave());
  EXPECT_EQ(soldier.GetNode().Position(), place);
  EXPECT_EQ(Food(), food);
  EXPECT_THAT(Units(TeamId::Enemy), IsEmpty());
  EXPECT_EQ(BattleCount(), 0);
  EXPECT_EQ(Progress().currentPhaseType, PhaseType::Phase_1);
}

TEST_F(BattleResultTest, TheFirstFallDecidesAgainstLeavingAndAgainstASecondFall) {
  StartCampaign();
  FellCrystal(TeamId::Player);
  game.Wait(0.5);
  EXPECT_FALSE(Battle().Leave());
  Crystal& enemy = *Battle().EnemyCrystal();
  // The second fall is forced on the other crystal while the first one's result is pending; if it
  // were heard, Victory() would turn true.
  enemy.healthStat.currentValue = KRNumber::Zero();
  enemy.Die();

  // Twice the delay gives a second result, were one scheduled, the time to show up in the battle
  // count.
  game.Wait(2 * RESULT_DELAY);
  EXPECT_FALSE(Battle().CurrentMode().Victory());
  EXPECT_EQ(BattleCount(), 1);
  EXPECT_EQ(Progress().currentPhaseType, PhaseType::Phase_1);
}

TEST_F(BattleResultTest, AWinAndItsBattleOutlastAQuitWhileTheCrystalCrumbles) {
  StartCampaign();
  FellCrystal(TeamId::Enemy);
  game.Frames();
  // The restart comes before any CollectResult, so the win and the count must have been stored at
  // the fall.
  Restart();
  EXPECT_EQ(Progress().currentPhaseType, PhaseType::Phase_2);
  EXPECT_EQ(BattleCount(), 1);
}

TEST_F(BattleResultTest, NothingOfOneBattleActsOnTheNext) {
  // Coins need a destination to fly to; without this point the kill would leave no DroppedCoin
  // under way to carry over.
  Root().AddChild("Counter").Add<DestinationPoint>(DestinationType::BattleCoinPoint);
  StartCampaign();
  // Leaves three things pending at the end of the battle: a coin in flight, a golem not yet risen
  // and a crystal's fall.
  Kill(SpawnEnemy());
  SkillData::GetInstance().UseSkill(SkillType::SpawnGolem);
  FellCrystal(TeamId::Enemy);
  game.Wait(0.5);
  ASSERT_TRUE(Root().GetInChildren<DroppedCoin>(Search::ActiveOnly));
  EndBattle();

  int coinsArrived = 0;
  GameSignal::Battle().OnCollectCoinFromUnit.AddListener([&](KRNumber) { ++coinsArrived; });
  StartCampaign();
  // Longer than a coin's flight, which CoinTest places between 2.4 and 3.1 seconds, so a leftover
  // coin would have arrived by now.
  game.Wait(5);
  EXPECT_TRUE(BattleController::IsFighting());
  EXPECT_EQ(BattleCount(), 1) << "the first, at its fall";
  EXPECT_EQ(coinsArrived, 0);
  EXPECT_EQ(Reward(), 0);
  EXPECT_THAT(Root().GetAllInChildren<BaseCharacter>(Search::ActiveOnly), IsEmpty());
}

class DungeonTest : public BattleResultTest {
 protected:
  void SetUp() override {
    BattleResultTest::SetUp();
    LobbyLink::Current().backDungeonScreen = [this] { ++returns; };
  }

  // Starts a dungeon run and waits for its boss. The at(0) throws if no enemy has arrived by then,
  // so the returned reference belongs to a unit on the field.
  BaseCharacter& MeetBoss(int level, int model = 0) {
    StartDungeon(level, model);
    game.Wait(BOSS_ARRIVAL);
    return *Units(TeamId::Enemy).at(0);
  }
  static int Keys() { return PlayerModel::PlayerKeyInfo().keyBoss; }

  int returns = 0;
};

TEST_F(DungeonTest, ABeatenBossPaysGemsAndTakesTheKeyOnCollection) {
  Progress().currentBossAge = 4;
  BaseCharacter& boss = MeetBoss(4);
  EXPECT_FLOAT_EQ(Stat(boss, CharacterStatType::Health), 1400);
  EXPECT_FLOAT_EQ(Stat(boss, CharacterStatType::Damage), 120);
  EXPECT_EQ(Food(), AllTimelineData::GetInstance().Age(3).foodStart + 5);

  Kill(boss);
  // The next level opens at the boss's death, but the key is still held; gems and key change hands
  // in CollectResult.
  EXPECT_EQ(Progress().currentBossAge, 5);
  EXPECT_EQ(Keys(), 2);
  CollectResult();
  EXPECT_EQ(Gems(), 54);
  EXPECT_EQ(Keys(), 1);
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(Battle().ModeType(), GameModeType::Campaign);
  EXPECT_TRUE(Battle().EnemyCrystal()->GetNode().IsActive());

  // A level already beaten pays again, 52 on top of 54, but leaves currentBossAge at 5.
  Kill(MeetBoss(2));
  CollectResult();
  EXPECT_EQ(Gems(), 54 + 52);
  EXPECT_EQ(Progress().currentBossAge, 5);
}

TEST_F(DungeonTest, KillingTheBossAfterTheCrystalHasFallenWinsNothing) {
  BaseCharacter& boss = MeetBoss(0);
  // Nobody defends the crystal, so the fight is lost while the boss still lives; its later death
  // must not turn the loss into a win or cost a key.
  ASSERT_TRUE(game.WaitUntil([] { return !BattleController::IsFighting(); }, 40));
  Kill(boss);
  CollectResult();
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Keys(), 2);
  EXPECT_EQ(Progress().currentBossAge, 0);
  EXPECT_EQ(returns, 1);
}

TEST_F(DungeonTest, ARangedBossKeepsItsReachAndNoneComesOnceThePlayerHasLeft) {
  // Leaves before the boss is due, then waits past its arrival time to show that the pending spawn
  // went with the battle.
  StartDungeon();
  Battle().Leave();
  EndBattle();
  game.Wait(BOSS_ARRIVAL);
  EXPECT_THAT(BattleController::Characters(), IsEmpty());

  const float meleeReach = MeetBoss(0, 0).AttackRange();
  EndBattle();
  EXPECT_GT(MeetBoss(0, 1).AttackRange(), meleeReach);
}

}  // namespace
