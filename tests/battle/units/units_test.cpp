/*
 * Pins down how units fight: their stats and buffs, choice of target, walking, stuns, boss
 * attacks, crowding, health bars and the state machine that drives them. Most tests place two or
 * three still dummies with round numbers, 100 health and 10 damage, and change one property, so an
 * expected value can be worked out by hand. Time matters as much as health, since delays,
 * cool-downs and game speed decide what is seen after a wait. Because a killed unit's body is used
 * again, several tests check that nothing of its first life reaches the second.
 */
#include <algorithm>

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "battle/states/attack_states.h"
#include "battle/units/skirmish_test.h"
#include "battle/visuals/auto_hide_obj.h"
#include "battle/visuals/entity_fading_on_hit.h"
#include "battle/visuals/health_bar.h"
#include "battle/visuals/sprite_clipping.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

using testing::ElementsAre;

namespace {

class UnitsTest : public SkirmishTest {
 protected:
  // Adds the row to the shared table and claims it at once. A row's index must equal its place in
  // the table, so the size is read before the row is appended.
  static void Claim(AirDropBuffInfo row) {
    AirDropBuffStatsData& drops = AirDropBuffStatsData::GetInstance();
    row.buffIndex = static_cast<int>(drops.buffInfos.size());
    drops.buffInfos.push_back(row);
    drops.AddBuffs({row.buffIndex});
  }
  static float DamageOf(const BaseCharacter& unit) { return Stat(unit, CharacterStatType::Damage); }
};

TEST_F(UnitsTest, OnlyEnemiesGrowTougherWithTheTimeline) {
  AllTimelineData::GetInstance().baseHpEnemy = 1;
  AllTimelineData::GetInstance().baseEachHpEnemy = 0.25f;
  // Each timeline adds a quarter to the enemy's base factor of 1: 1 + 2 * 0.25 = 1.5, so 100
  // becomes 150.
  Progress().currentTimeline = 2;
  EXPECT_FLOAT_EQ(HealthOf(Place("clubman", THEIRS, {1, 0})), 150);
  EXPECT_FLOAT_EQ(HealthOf(Place("clubman", OURS, {-1, 0})), 100);
}

TEST_F(UnitsTest, TierBuffReachesOwnUnitsOfThatTierAndKeepsTheirWounds) {
  BaseCharacter& wounded = Place("clubman", OURS, {-1, 0});
  BaseCharacter& shooter = Place("archer", OURS, {-2, 0});
  BaseCharacter& enemy = Place("clubman", THEIRS, {1, 0});
  // The wound leaves 70 of 100. The buff adds 50 to both numbers, which gives 120 of 150, or 0.8.
  // Units of the tier placed after the claim start with the full 150.
  wounded.TakenDamage(KRNumber(30));

  Claim({.buffType = AirDropBuffType::BuffTier, .tierType = TierType::Melee, .buffValue = 0.5f});
  EXPECT_FLOAT_EQ(HealthOf(wounded), 120);
  EXPECT_FLOAT_EQ(wounded.HealthPercent(), 0.8f);
  EXPECT_FLOAT_EQ(HealthOf(shooter), 100);
  EXPECT_FLOAT_EQ(HealthOf(enemy), 100);
  EXPECT_FLOAT_EQ(HealthOf(Place("clubman", OURS, {-1, 1})), 150);
}

TEST_F(UnitsTest, NextUnitBuffsAllGoToTheFirstSoldierAndNotToTheGolem) {
  Claim({.buffStatType = CharacterStatType::Health, .buffValue = 3});
  Claim({.buffStatType = CharacterStatType::Damage, .buffValue = 2});
  // The golem is placed first, yet both claims stay open for the soldier after it, who gets 100 *
  // 3 health and 10 * 2 damage.
  EXPECT_FLOAT_EQ(HealthOf(Place("golem", OURS, {-2, 0})), 500);

  BaseCharacter& first = Place("clubman", OURS, {-1, 0});
  EXPECT_FLOAT_EQ(HealthOf(first), 300);
  EXPECT_FLOAT_EQ(DamageOf(first), 20);
  EXPECT_TRUE(first.buffNextUnitGo->IsActive());

  Kill(first);
  BaseCharacter& second = Place("clubman", OURS, {-1, 0});
  // The same body again, so leftover stats or a leftover buff effect would be visible on it.
  ASSERT_EQ(&second, &first);
  EXPECT_FLOAT_EQ(HealthOf(second), 100);
  EXPECT_FALSE(second.buffNextUnitGo->IsActive());
}

TEST_F(UnitsTest, UnitWhoseWoundsOutlastItsHealthBuffDiesAtTheNextClaim) {
  Claim({.buffType = AirDropBuffType::BuffAllUnit, .timeBuff = 1, .buffValue = 1});
  // Under the buff the unit has 200 health and survives a loss of 150. After the buff has run out,
  // the small claim raises its maximum only to 110, less than what it has lost, so it dies.
  Place("clubman", OURS, {-1, 0}).TakenDamage(KRNumber(150));
  game.Wait(2.5);
  Claim({.buffType = AirDropBuffType::BuffAllUnit, .buffValue = 0.1f});
  EXPECT_TRUE(Units(OURS).empty());
}

TEST_F(UnitsTest, DamageReductionAndFasterAttacksHelpOnlyThePlayer) {
  BaseCharacter& ours = Place("clubman", OURS, {-1, 0});
  BaseCharacter& theirs = Place("clubman", THEIRS, {1, 0});
  Claim({.buffType = AirDropBuffType::ReduceDamage, .buffValue = 0.5f});
  Claim({.buffType = AirDropBuffType::AttackSpeedBuff, .buffValue = 1.5f});
  // Our blow takes the full 10 and theirs is halved to 5. The third, aimed at our own side, does
  // nothing, which is why the result is 95.
  BattleUtils::MakeDamage(&ours, &theirs, 1);
  BattleUtils::MakeDamage(&theirs, &ours, 1);
  BattleUtils::MakeDamage(&ours, &ours, 1);
  EXPECT_FLOAT_EQ(HealthOf(ours), 95);
  EXPECT_FLOAT_EQ(HealthOf(theirs), 90);
  EXPECT_FLOAT_EQ(ours.GetAttackSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(theirs.GetAttackSpeed(), 1);
}

TEST_F(UnitsTest, TargetIsTheNearestEnemyAndOfEqualsTheOlder) {
  // Both enemies are equally far away, and each is exactly 1 off along x, the same as the range.
  BaseCharacter& older = Place("clubman", THEIRS, {1, 1});
  Place("clubman", THEIRS, {1, -1});
  BaseCharacter& unit = Place("clubman", OURS, {0, 0}, {.range = 1});
  EXPECT_EQ(unit.Target(), &older);
  EXPECT_FALSE(unit.IsEnoughRangeToAttack()) << "the very end of the range is out of it";

  // From here the crystal is nearer than either enemy unit. Once the older one is within 0.8 along
  // x, it is preferred in spite of that.
  unit.GetNode().SetPosition({2.3f, 0});
  unit.UpdateTargetImmediate();
  EXPECT_EQ(unit.Target(), Battle().EnemyCrystal());
  older.GetNode().SetPosition({1.5f, 1});
  unit.UpdateTargetWhenAttack();
  EXPECT_EQ(unit.Target(), &older) << "a unit in range comes before a nearer crystal";

  // One enemy and the crystal are still there, but too far away to count as targets.
  unit.GetNode().SetPosition({-9, 1});
  Kill(older);
  unit.UpdateTargetImmediate();
  EXPECT_FALSE(unit.IsHasTarget());
}

TEST_F(UnitsTest, BossPushesBackThePlayersUnitsNearTheCrystalAndShrugsOffSpells) {
  const float crystalX = PlaceOf(*Battle().EnemyCrystal()).x;
  // The boss's arrival throws a unit 3 from the crystal back by 1, to 4. The one at 5 is out of
  // its reach, and its own side is not touched.
  BaseCharacter& near = Place("clubman", OURS, {crystalX - 3, 0});
  BaseCharacter& far = Place("clubman", OURS, {crystalX - 5, 0});
  BaseCharacter& ally = Place("clubman", THEIRS, {crystalX - 1, 1});
  BaseCharacter& boss = Place("minotaur", THEIRS, {2, 0}, {.speed = 1});
  // Both spells must have no effect on the boss: it keeps moving, at its full speed of 1.
  boss.MakeStun(10);
  boss.MakeSlowdown(10, 0.5f);
  game.Wait(0.3);
  EXPECT_NEAR(PlaceOf(near).x, crystalX - 4, 0.01);
  EXPECT_NEAR(PlaceOf(far).x, crystalX - 5, 0.01);
  EXPECT_NEAR(PlaceOf(ally).x, crystalX - 1, 0.01);
  EXPECT_EQ(StateOf(boss), StateID::Move);
  EXPECT_FLOAT_EQ(boss.GetMovementSpeed(), 1);
}

TEST_F(UnitsTest, SoldierWalksIntoRangeStrikesMidSwingAndWalksOnAfterTheKill) {
  BaseCharacter& victim = Place("clubman", THEIRS, {0.7f, 0}, {.health = 20});
  BaseCharacter& unit = Place("clubman", OURS, {-1, 0}, {.speed = 1, .range = 0.7f});
  const double start = Time::Now();
  ASSERT_TRUE(game.WaitUntil([&] { return StateOf(unit) == StateID::Attack; }));
  // The gap is 1.7 and the range 0.7, so at speed 1 the walk takes one second. The blow lands in
  // the middle of the swing, about half a second later.
  EXPECT_NEAR(Time::Now() - start, 1, 0.1);

  EXPECT_FLOAT_EQ(NextWound(victim), 10);
  EXPECT_NEAR(Time::Now() - start, 1.5, 0.12);
  const Json seen = game.See()["units"][0];
  EXPECT_EQ(seen["team"], "Enemy");
  EXPECT_EQ(seen["health"], 10);

  // Called only to wait for the second blow, which uses up the remaining 10 health. With its
  // target gone, the unit walks on past the place where the victim stood.
  NextWound(victim);
  EXPECT_FALSE(victim.GetNode().IsActive());
  game.Wait(1.5);
  EXPECT_GT(PlaceOf(unit).x, 0.7f);
}

TEST_F(UnitsTest, CoolDownCountsTheGameSpeedTwice) {
  TimeController::SetGameSpeed(2);
  BaseCharacter& victim = Place("clubman", THEIRS, {0.6f, 0});
  Place("clubman", OURS, {0, 0}, {.range = 0.7f, .attackSpeed = 0.25f});
  NextWound(victim);
  const double firstBlow = Time::Now();
  NextWound(victim);
  const double windUp = 0.24;
  // An attack speed of 0.25 means 4 seconds between blows. Game speed 2 divides that twice, down
  // to 1 second, and the wind-up of the next swing comes on top: 1.24 in all.
  EXPECT_NEAR(Time::Now() - firstBlow, 4.0 / 2 / 2 + windUp, 0.06);
}

TEST_F(UnitsTest, StunAndSlowRunOutInBattleTime) {
  TimeController::SetGameSpeed(1.5f);
  BaseCharacter& unit = Place("clubman", THEIRS, {2, 0}, {.speed = 1});
  // At game speed 1.5 the stun of 10 lasts about 6.7 real seconds and the slowdown of 3 lasts 2.
  // At 6.6 seconds the unit is therefore still held but no longer slow, and at 6.9 it moves.
  unit.MakeStun(10);
  unit.MakeSlowdown(3, 0.5f);
  game.Wait(0.2);
  const Vec2 place = PlaceOf(unit);
  EXPECT_TRUE(unit.stunGo->IsActive() && unit.slowdownGo->IsActive());
  EXPECT_FLOAT_EQ(unit.GetMovementSpeed(), 0.5f);

  game.Wait(6.4);
  EXPECT_EQ(PlaceOf(unit), place);
  EXPECT_FALSE(unit.slowdownGo->IsActive());
  EXPECT_FLOAT_EQ(unit.GetMovementSpeed(), 1);
  game.Wait(0.3);
  EXPECT_EQ(StateOf(unit), StateID::Move);
  EXPECT_FALSE(unit.stunGo->IsActive());
}

TEST_F(UnitsTest, DelayedStunMissesTheBodysNextLifeAndAStoppedFight) {
  BaseCharacter& body = Place("clubman", THEIRS, {1, 0});
  // The stun takes hold a moment after the call. The body is killed and used again within that
  // moment, and its new life must not be stunned.
  body.MakeStun(10);
  Kill(body);
  ASSERT_EQ(&Place("clubman", THEIRS, {1, 0}), &body);
  EXPECT_EQ(body.GetNode().GetInChildren<AutoHideObj>(Search::ActiveOnly), nullptr)
      << "the spell's effect came back with the body";
  game.Wait(0.3);
  EXPECT_EQ(StateOf(body), StateID::Move);

  body.MakeStun(10);
  // Stopped in the same gap: the unit must rest in Idle and not fall into the stun afterwards.
  Battle().Leave();
  game.Wait(0.3);
  EXPECT_EQ(StateOf(body), StateID::Idle);
}

TEST_F(UnitsTest, PooledEffectHidesAtTheEndOfEveryBattleItIsShownIn) {
  Node& effect = Scenes::ActiveRoot().AddChild("Effect");
  AutoHideObj& hider = effect.Add<AutoHideObj>();
  hider.timeHide = 10;
  // The second showing matters, as the effect must react to the end of a battle again after it has
  // been hidden and shown once. Its own time of 10 does not run out during the test.
  for (int showing = 0; showing < 2; ++showing) {
    effect.SetActive(true);
    EndBattle();
    EXPECT_FALSE(effect.IsActive()) << "showing " << showing;
  }

  hider.SetEnabled(false);
  effect.SetActive(true);
  EndBattle();
  EXPECT_TRUE(effect.IsActive()) << "a switched-off hider hid its effect";
}

TEST_F(UnitsTest, EveryThirdBlowOfAMeleeBossHitsAllNearItForHalf) {
  Place("cave_brute", THEIRS, {1, 0}, {.range = 1.2f});
  BaseCharacter& front = Place("clubman", OURS, {0, 0});
  BaseCharacter& behind = Place("clubman", OURS, {-0.8f, 1});
  BaseCharacter& beyond = Place("clubman", OURS, {-1.1f, 0});
  std::vector<float> wounds;
  for (int i = 0; i < 6; ++i) wounds.push_back(NextWound(front));
  // The third and sixth blows are sweeps at half damage, hence the 5s. The unit behind is hit by
  // these two alone and ends at 90, while the one at 2.1 from the boss along x is out of reach.
  EXPECT_THAT(wounds, ElementsAre(10, 10, 5, 10, 10, 5));
  EXPECT_FLOAT_EQ(HealthOf(behind), 90);
  EXPECT_FLOAT_EQ(HealthOf(beyond), 100);
}

TEST_F(UnitsTest, DungeonBossSlamsALoneCrystalWithItsFullDamage) {
  EndBattle();
  StartDungeon();
  Battle().CurrentMode().StopAllRoutines();
  // A reference to the live stat, so the check at the end sees the damage done in between.
  BaseStat& health = Battle().PlayerCrystal()->healthStat;
  health = BaseStat::Full(CharacterStatType::Health, KRNumber(100));
  Place("cave_brute", THEIRS, {-1.5f, 0}, {.range = 1.2f});
  game.Wait(5.3);
  // Three blows land, and a crystal takes three quarters of 10 from each. The third is the special
  // one and would do only half to units, but here it counts in full.
  EXPECT_FLOAT_EQ(health.currentValue.ToFloat(), 100 - 3 * 7.5f);
}

TEST_F(UnitsTest, WithoutATargetAUnitWalksOnAndBouncesOffTheBorder) {
  // With the crystal switched off nothing is left to aim at, which is the case under test.
  Battle().EnemyCrystal()->GetNode().SetActive(false);
  // Many walkers starting close to the border make it likely that one drifts into it. They stand 2
  // apart, so they do not push one another.
  for (int i = 0; i < 20; ++i) Place("archer", OURS, {2.f * i, 1.6f}, {.speed = 2});
  const std::vector<BaseCharacter*> walkers = Units(OURS);
  const auto isAtBorder = [](BaseCharacter* unit) { return PlaceOf(*unit).y > 1.68f; };
  ASSERT_TRUE(game.WaitUntil([&] { return std::ranges::any_of(walkers, isAtBorder); }));
  const BaseCharacter& stray = **std::ranges::find_if(walkers, isAtBorder);
  const float x = PlaceOf(stray).x;
  game.Wait(2);
  // Two seconds at speed 2 make a path of 4, run at a slant: 3.92 forward and about 0.8 back from
  // the border.
  EXPECT_NEAR(PlaceOf(stray).x, x + 3.92, 0.1);
  EXPECT_NEAR(PlaceOf(stray).y, 0.94, 0.1);
}

TEST_F(UnitsTest, GolemJoinsOnlyOnceItHasRisenAndNeverTheNextBattle) {
  BaseCharacter& golem = Place("golem", OURS, {-1, 0}, {.speed = 1});
  // Rising takes between 0.8 and 1.2 seconds, and until then the golem is not among the fighting
  // units.
  game.Wait(0.8);
  EXPECT_TRUE(Units(OURS).empty());
  game.Wait(0.4);
  EXPECT_THAT(Units(OURS), ElementsAre(&golem));
  EXPECT_FLOAT_EQ(golem.GetMovementSpeed(), 1.5f);

  BaseCharacter& late = Place("golem", OURS, {-1, 0});
  // Half a second is in the middle of rising, so the battle ends before this golem has joined. It
  // must not turn up in the next one.
  game.Wait(0.5);
  EndBattle();
  BeginSkirmish();
  game.Wait(2);
  EXPECT_TRUE(Units(OURS).empty());
  EXPECT_FALSE(late.GetNode().IsActive());
}

TEST_F(UnitsTest, ArmyPassesItsOwnShootersAndFansOutIntoACalmFront) {
  Place("golem", THEIRS, {1.5f, 0}, {.health = 1e6f});
  for (int i = 0; i < 20; ++i) {
    // The six shooters come first and stop further back, so the fourteen melee units behind them
    // have to get past.
    const bool isShooter = i < 6;
    Place(isShooter ? "archer" : "clubman", OURS, {-2.5f, Random::Range(-0.2f, 0.2f)},
          {.speed = 0.8f, .range = isShooter ? 2.1f : 0.7f});
    game.Wait(0.4);
  }
  game.Wait(1);

  const std::vector<BaseCharacter*> army = Units(OURS);
  std::vector<Vec2> places(army.size()), steps(army.size());
  float longestStep = 0;
  for (int frame = 0; frame < 19 * 60; ++frame) {
    for (std::size_t i = 0; i < army.size(); ++i) places[i] = PlaceOf(*army[i]);
    game.Frames();
    for (std::size_t i = 0; i < army.size(); ++i) {
      // Compares each place before and after a frame, so one sudden push anywhere in the crowd is
      // caught.
      longestStep = std::max(longestStep, glm::distance(places[i], PlaceOf(*army[i])));
    }
  }
  EXPECT_LT(longestStep, 0.04f) << "nobody is squeezed out of the crowd at speed";

  const auto isFighting = [](BaseCharacter* unit) { return unit->IsEnoughRangeToAttack(); };
  // All six shooters and at least six of the melee units must have somebody in range.
  EXPECT_GE(std::ranges::count_if(army, isFighting), 6 + 6);

  // Jitter is a step that undoes the one before it.
  float worstJitter = 0;
  for (int frame = 0; frame < 120; ++frame) {
    game.Frames();
    for (std::size_t i = 0; i < army.size(); ++i) {
      const Vec2 place = PlaceOf(*army[i]);
      const Vec2 step = place - std::exchange(places[i], place);
      // The first step spans two frames, because places still holds the positions from before the
      // last frame of the loop above. From frame 2 on, both steps compared are single ones.
      if (frame > 1 && glm::dot(step, steps[i]) < 0) {
        // The shorter of the two steps counts, since only that much of the movement was really
        // undone.
        worstJitter = std::max(worstJitter, std::min(glm::length(step), glm::length(steps[i])));
      }
      steps[i] = step;
      EXPECT_LT(std::abs(place.y), 1.76f);
    }
  }
  EXPECT_LT(worstJitter, 0.008f) << "half a pixel";
}

TEST_F(UnitsTest, HealthBarShowsAtTheFirstHitTrailsAndIsMirroredWithItsUnit) {
  BaseCharacter& unit = Place("clubman", THEIRS, {1, 0});
  HealthBar& bar = unit.GetHealthBar();
  EXPECT_FALSE(bar.GetNode().IsActive());

  unit.TakenDamage(KRNumber(40));
  EXPECT_TRUE(bar.GetNode().IsActive());
  // The front bar jumps to the new value at once, with 40 of 100 cut away, while the second one
  // follows slowly and has covered only about 0.1 after a tenth of a second.
  EXPECT_FLOAT_EQ(bar.fill->clipRight, 0.4f);
  game.Wait(0.1);
  EXPECT_NEAR(bar.fillTransition->clipRight, 0.1f, 0.04f);
  EXPECT_EQ(unit.animator->GetColor(), EntityFadingOnHit::HIT_COLOR);
  EXPECT_LT(unit.GetNode().ToWorld().Determinant(), 0);
  EXPECT_LT(bar.fill->GetNode().ToWorld().Determinant(), 0) << "drains from its front";

  Kill(unit);
  Place("clubman", OURS, {-1, 0});
  // Gives a trail or a hit colour left over from the first life time to show up before the checks.
  game.Wait(0.3);
  EXPECT_FALSE(bar.GetNode().IsActive());
  EXPECT_FLOAT_EQ(bar.fillTransition->clipRight, 0);
  EXPECT_EQ(unit.animator->GetColor(), Color::White());
}

/// A state that only notes what the machine does with it.
struct NotedState : BaseState {
  // All states write to the same string, so the order of the letters is the order in which they
  // were entered and left.
  NotedState(StateID id, std::string letter, std::string& notes)
      : BaseState(id), letter(std::move(letter)), notes(notes) {}

  bool CanEnterState() const override { return true; }
  void RunState() override { notes += "+" + letter; }
  void OnDefaultState() override { notes += "-" + letter; }
  void Tick() override { ++ticks; }

  std::string letter;
  std::string& notes;
  int ticks = 0;
};

TEST_F(UnitsTest, StateMachineClimbsByPriorityInOneStepAndObeysItsRules) {
  std::string notes;
  Node& node = Scenes::ActiveRoot().AddChild("Machine");
  auto& die = node.Add<NotedState>(StateID::Die, "D", notes);
  auto& attack = node.Add<NotedState>(StateID::Attack, "A", notes);
  auto& move = node.Add<NotedState>(StateID::Move, "M", notes);
  auto& idle = node.Add<NotedState>(StateID::Idle, "I", notes);
  // The machine does not choose this state while climbing, although Move lists it. It is still
  // ticked with every tick of the machine, hence the count of 2 below.
  die.isExecutedByFsm = false;
  idle.canEnterToStates = {StateID::Move};
  move.canEnterToStates = {StateID::Attack, StateID::Die};
  auto& machine = node.Add<BaseCharacterStateMachine>();
  machine.GetState();
  machine.OnCreate(Place("clubman", OURS, {0, 0}), nullptr);

  // Attack is already picked as the next state while Idle refuses to let go.
  idle.canExitState = false;
  machine.Tick();
  EXPECT_EQ(machine.CurrentState(), &idle);
  EXPECT_EQ(machine.NextState(), &attack);

  idle.canExitState = true;
  // Idle may lead only to Move, so this one tick passes through Move and ends in Attack.
  machine.Tick();
  EXPECT_EQ(machine.NextState(), nullptr);
  // No Stun state was added to this node, so forcing it changes nothing. Forcing Die works
  // although climbing skips it, and the notes end in "-A+D".
  machine.ForceSetState(StateID::Stun);
  machine.ForceSetState(StateID::Die);
  EXPECT_EQ(notes, "+I-I+M-M+A-A+D");
  EXPECT_EQ(die.ticks, 2);
}

}  // namespace
