/*
 * Checks how shots fly and hurt, how the two crystals take damage, fall and get replaced, and
 * whether the catalogue's units and template files hold together. The tests place units by hand in
 * a fight without waves, let the game run for a set time and then compare positions and health
 * with values worked out from speed and distance. Bodies and shots come from pools, so several
 * tests kill a unit and place another to get the same object in a new life. Other tests end and
 * begin battles repeatedly, or start the game from damaged copies of its files.
 */
#include <fstream>

#include "battle/projectiles/base_projectile.h"
#include "battle/units/skirmish_test.h"
#include "battle/visuals/auto_hide_obj.h"
#include "battle/visuals/health_bar.h"
#include "battle/visuals/sprite_clipping.h"
#include "engine/animation/rig.h"
#include "engine/core/time.h"
#include "engine/drawing/screen.h"
#include "engine/ui/text.h"
#include "platform/startup_error.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ProjectileTest : public SkirmishTest {
 protected:
  // Overwrites the flight data of a pooled arrow, so the expected numbers do not depend on the
  // template. A splash above zero turns on area damage with that radius, and those hit around the
  // target take half.
  static BaseProjectile& Shoot(BaseCharacter& shooter, ITargetAble& target, float splash = 0) {
    const TemplateOf<BaseProjectile> arrow = Assets::FindTemplate("projectiles/arrow");
    BaseProjectile& shot = *KRPool::Spawn(arrow, &BattleController::CharacterHolder());
    shot.data = {.heightFactor = 0.5f, .moveSpeed = 2, .radiusCollided = 0.01f, .aoe = splash > 0};
    shot.aoeLimit = splash;
    shot.percentAoeDame = 0.5f;
    shot.Init(shooter)
        .SetTargetCharacter(&target)
        .SetInitPosition({PlaceOf(shooter).x, target.PosByBullets().Position().y})
        .Launch();
    return shot;
  }
};

TEST_F(ProjectileTest, ShotArcsToItsTargetAtTheSamePaceAtAnyGameSpeed) {
  // From -1 to 1 at speed 2 takes one second, also at double game speed. After 0.5 seconds the
  // shot is at x = 0 and at the top of its arc, 0.5 above the line. At 1.05 seconds it has landed,
  // and 100 - 10 leaves 90.
  TimeController::SetGameSpeed(2);
  BaseCharacter& target = Place("clubman", THEIRS, {1, 0});
  BaseProjectile& shot = Shoot(Place("archer", OURS, {-1, 0}), target);
  game.Wait(0.5);
  EXPECT_NEAR(PlaceOf(shot).x, 0, 0.05);
  EXPECT_NEAR(PlaceOf(shot).y - target.PosByBullets().Position().y, 0.5, 0.01);
  game.Wait(0.55);
  EXPECT_FLOAT_EQ(HealthOf(target), 90);
  EXPECT_FALSE(shot.GetNode().IsActive());
}

TEST_F(ProjectileTest, ShotThatCannotArriveVanishes) {
  // Twelve units at speed 2 would take six seconds. The shot still flies after 4.9 seconds and is
  // gone by 6.9 without having hurt the target.
  BaseCharacter& target = Place("clubman", THEIRS, {12, 0});
  BaseProjectile& shot = Shoot(Place("archer", OURS, {0, 0}), target);
  game.Wait(4.9);
  EXPECT_TRUE(shot.GetNode().IsActive());
  game.Wait(2);
  EXPECT_FALSE(shot.GetNode().IsActive());
  EXPECT_FLOAT_EQ(HealthOf(target), 100);
}

TEST_F(ProjectileTest, SplashHitsOnlyEnemiesNearTheAimPoint) {
  // With a radius of 1 around the target, the near unit is about 0.78 away and loses half of 10.
  // The far one stands a whole unit off and is spared, and so is the ally, which is about 0.71
  // away but on the shooter's side.
  BaseCharacter& target = Place("clubman", THEIRS, {1, 0});
  BaseCharacter& near = Place("clubman", THEIRS, {1.6f, 0.5f});
  BaseCharacter& far = Place("clubman", THEIRS, {1, -1});
  BaseCharacter& ally = Place("clubman", OURS, {0.5f, 0.5f});
  Shoot(Place("archer", OURS, {-1, 0}), target, 1);
  game.Wait(1.2);
  EXPECT_THAT((std::vector{HealthOf(target), HealthOf(near), HealthOf(far), HealthOf(ally)}),
              ElementsAre(90, 95, 100, 100));
}

TEST_F(ProjectileTest, ShotAtTheDeadSparesTheBodysNextLife) {
  BaseCharacter& body = Place("clubman", THEIRS, {1, 0});
  BaseProjectile& shot = Shoot(Place("archer", OURS, {-1, 0}), body);
  Kill(body);
  // The pool must hand back the very body that was killed. With any other object the test would
  // prove nothing about a second life.
  ASSERT_EQ(&Place("clubman", THEIRS, {1, 0}), &body);
  game.Wait(1.2);
  EXPECT_FALSE(shot.GetNode().IsActive());
  EXPECT_FLOAT_EQ(HealthOf(body), 100);
}

TEST_F(ProjectileTest, ShotKeepsItsShootersTeamAndDamageWhenTheBodyChangesSides) {
  BaseCharacter& target = Place("clubman", THEIRS, {1, 0});
  BaseCharacter& body = Place("archer", OURS, {-1, 0});
  Shoot(body, target);
  Kill(body);
  // The shooter's body returns as an enemy with a damage of 77 while its shot is in the air. The
  // wound must still be 10, as fixed when the shot was fired.
  ASSERT_EQ(&Place("archer", THEIRS, {2, 0}, {.damage = 77}), &body);
  EXPECT_FLOAT_EQ(NextWound(target), 10);
}

TEST_F(ProjectileTest, ShotFliesOnHarmlesslyWhenItsCrystalIsReplaced) {
  // Read before the replacement, since the shot must end where the old crystal stood.
  const float gate = Battle().EnemyCrystal()->hitPoint->Position().x;
  BaseProjectile& shot = Shoot(Place("archer", OURS, {1, 0}), *Battle().EnemyCrystal(), 1);
  CrystalController::Instance().SpawnEnemyCrystal(1);
  // The new crystal has not been through the fortifying of the setup, so it is repeated here. The
  // shot carries splash, and even that must leave the crystal at full health.
  FortifyCrystals();
  game.Wait(1);
  EXPECT_FALSE(shot.GetNode().IsActive());
  EXPECT_NEAR(PlaceOf(shot).x, gate, 0.11);
  EXPECT_EQ(Battle().EnemyCrystal()->HealthPercent(), 1);
}

TEST_F(ProjectileTest, RangedBossFiresItsSpecialShotInItsSpecialAnimation) {
  BaseCharacter& boss = Place("bone_shaman", THEIRS, {1.5f, 0}, {.range = 3});
  Place("clubman", OURS, {-1, 0});
  // Gives an active projectile or null, so it serves both as the condition to wait on and as the
  // way to the shot.
  const auto inFlight = [] {
    return BattleController::CharacterHolder().GetInChildren<BaseProjectile>(Search::ActiveOnly);
  };
  std::vector<std::string> shots;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(game.WaitUntil(inFlight));
    // Records the shot's name with the animation on track 3. An empty track leaves a trailing
    // space, as in "spirit_bolt ", and only the third shot comes with "special".
    shots.push_back(inFlight()->Name() + " " + std::string(boss.animator->Playing(3)));
    // Waiting for the shot to vanish keeps it from being counted twice.
    game.WaitUntil([&] { return !inFlight(); });
  }
  EXPECT_THAT(shots,
              ElementsAre("spirit_bolt ", "spirit_bolt ", "spirit_skull special", "spirit_bolt "));
}

class CrystalTest : public SkirmishTest {
 protected:
  // Replaces the fortified health with a small full one, so that a few hits decide the outcome.
  static Crystal& EnemyWith(float health) {
    Crystal& crystal = *Battle().EnemyCrystal();
    crystal.healthStat = BaseStat::Full(CharacterStatType::Health, KRNumber(health));
    return crystal;
  }
  // Hides the fixture's HealthOf for units, so inside this class the name works on crystals only.
  static float HealthOf(const Crystal& crystal) {
    return crystal.healthStat.currentValue.ToFloat();
  }
};

TEST_F(CrystalTest, TakesThreeQuartersAndReportsOnlyWhatItHadLeft) {
  std::vector<float> losses;
  GameSignal::Battle().OnEnemyCrystalChange.AddListener(
      [&](ITargetAble&, KRNumber lost) { losses.push_back(lost.ToFloat()); });
  Crystal& crystal = EnemyWith(9.5f);
  // Three quarters of 12 is 9, and what remains of 9.5 is 1 and not 0.5. The second hit reports
  // only that last 1, and the third one, on a fallen crystal, reports nothing.
  crystal.TakenDamage(KRNumber(12));
  EXPECT_FLOAT_EQ(HealthOf(crystal), 1) << "never a fraction of a point";
  crystal.TakenDamage(KRNumber(12));
  crystal.TakenDamage(KRNumber(12));
  EXPECT_TRUE(crystal.IsDie());
  EXPECT_THAT(losses, ElementsAre(9, 1));
}

TEST_F(CrystalTest, EachBarDrainsTowardItsOwnSideAndItsNumberReads) {
  for (Crystal* crystal : {Battle().PlayerCrystal(), Battle().EnemyCrystal()}) {
    SCOPED_TRACE(crystal->Team() == OURS ? "ours" : "theirs");
    crystal->TakenDamage(KRNumber(40));
    const HealthBar& bar = *crystal->healthBar;
    const Affine fill = bar.fill->GetNode().ToWorld();
    // The ends are measured in the world, after any mirroring. The middle of the field is x = 0,
    // so the end with the smaller absolute x faces it.
    const float cutEnd = fill.Point({0.5f, 0}).x;  // the picture's right, cut away first
    const float keptEnd = fill.Point({-0.5f, 0}).x;
    EXPECT_LT(std::abs(cutEnd), std::abs(keptEnd)) << "the cut end faces the middle";
    // A mirrored transform has a negative determinant, and a number drawn with one would read
    // backwards.
    EXPECT_GT(bar.txtCurrentHealth->GetNode().ToWorld().Determinant(), 0);
  }
}

TEST_F(CrystalTest, EarlyPhasesFightAWeakerEnemyCrystal) {
  const float full = AllTimelineData::GetInstance().Age(0).enemyCrystalBaseHealth.ToFloat();
  const float own = CrystalController::GetBaseHealthPlayerCrystal().ToFloat();
  // The share applies to the enemy's crystal alone. Phase_1 leaves 5 percent, Phase_2 leaves 20,
  // and a fight without phases counts like the last phase, while the player's crystal is the same
  // in all four.
  for (const auto& [phase, share] : {std::pair{PhaseType::Phase_1, 0.05f},
                                     {PhaseType::Phase_2, 0.2f},
                                     {PhaseType::Phase_3, 1},
                                     {PhaseType::None, 1}}) {
    EndBattle();
    StartCampaign(0, phase);
    EXPECT_FLOAT_EQ(HealthOf(*Battle().EnemyCrystal()), full * share);
    EXPECT_FLOAT_EQ(HealthOf(*Battle().PlayerCrystal()), own);
  }
}

TEST_F(CrystalTest, FallIsAnnouncedAfterRealTimeAndSparesTheOtherCrystal) {
  int announced = 0;
  GameSignal::Battle().OnCrystalDestroy.AddListener([&](ITargetAble&) { ++announced; });
  FellCrystal(THEIRS);
  // The battle is already decided, so the second crystal cannot fall any more and one announcement
  // is all that may follow.
  FellCrystal(OURS);
  EXPECT_FALSE(Battle().PlayerCrystal()->IsDie());
  // With game time stopped the announcement must still come, somewhere between 1.4 and 1.6 seconds
  // after the fall.
  Time::SetScale(0);
  game.Wait(1.4);
  EXPECT_EQ(announced, 0);
  game.Wait(0.2);
  EXPECT_EQ(announced, 1);
}

TEST_F(CrystalTest, FallOfAnEndedBattleIsNeverAnnounced) {
  GameSignal::Battle().OnCrystalDestroy.AddListener([](ITargetAble&) { ADD_FAILURE(); });
  FellCrystal(THEIRS);
  // The battle ends one second after the fall, before the announcement is due. The two seconds
  // that follow would reveal one that was still pending.
  game.Wait(1);
  EndBattle();
  game.Wait(2);
}

TEST_F(CrystalTest, NarrowScreenMovesTheCrystalsInAndSlowsTheWalk) {
  // Taken at the default size, before the restart replaces the crystals. On the narrow screen both
  // then stand 0.7875 nearer to the middle.
  const float designed = PlaceOf(*Battle().EnemyCrystal()).x;
  EXPECT_FLOAT_EQ(CrystalController::SpeedByResolution(), 1);
  game.options.size = {450, 1000};
  Restart();
  EXPECT_NEAR(PlaceOf(*Battle().EnemyCrystal()).x, designed - 0.1125 * 7, 1e-4);
  EXPECT_NEAR(PlaceOf(*Battle().PlayerCrystal()).x, -designed + 0.1125 * 7, 1e-4);
  EXPECT_FLOAT_EQ(CrystalController::SpeedByResolution(), 0.8f);
}

TEST_F(CrystalTest, NewAgeIsGreetedOnceWhenItIsTheNextToBeFought) {
  EndBattle();
  CrystalController& crystals = CrystalController::Instance();
  // The wait gives an earlier greeting time to end, so an active effect belongs to the crystal
  // spawned here.
  const auto greets = [&](int age) {
    game.Wait(3);
    crystals.SpawnEnemyCrystal(age);
    return crystals.newAgeVfx->IsActive();
  };
  Progress().currentBattleAge = 2;
  // Age 2 has already been begun in its second phase, so it is not new. In Phase_1 it is greeted,
  // but age 1 lies behind the player, and a second crystal of age 2 gets no second greeting.
  Progress().currentPhaseType = PhaseType::Phase_2;
  EXPECT_FALSE(greets(2));
  Progress().currentPhaseType = PhaseType::Phase_1;
  EXPECT_FALSE(greets(1));
  EXPECT_TRUE(greets(2));
  EXPECT_FALSE(greets(2));
}

class RosterTest : public SkirmishTest {};

TEST_F(RosterTest, EveryUnitOfTheCatalogueFitsItsTemplateAndLandsABlow) {
  for (const GenesisData& age : AllTimelineData::GetInstance().GetCurrentTimeline().ages) {
    // A copy, so that adding the boss does not change the catalogue itself.
    std::vector<GenesisUnit> kinds = age.characters;
    kinds.push_back(age.bossUnit);
    for (const GenesisUnit& kind : kinds) {
      SCOPED_TRACE(kind.unitName);
      BaseCharacter& unit = Place(kind.UnitTemplate().Name(), THEIRS, {2, 0}, kind.statInfo);
      // This much health outlasts any blow of the roster. Floats near a million lie 0.0625 apart,
      // so the wound below is compared with a tolerance.
      BaseCharacter& dummy = Place("knight", OURS, {-1, 0}, {.health = 1e6f});
      EXPECT_EQ(unit.CharacterType(), kind.unitTier);
      EXPECT_EQ(unit.boss, kind.isBoss);
      EXPECT_NEAR(NextWound(dummy), Stat(unit, CharacterStatType::Damage), 0.5);
      // A fresh battle for each kind, or the next one would meet the units left by the last.
      EndBattle();
      BeginSkirmish();
    }
  }
}

TEST_F(RosterTest, NothingPilesUpFromBattleToBattle) {
  // Short fights with deaths, shots, golems and stuns, so that their pooled objects and effects
  // come into the count. It returns the number of components in the tree and of live tweens, taken
  // after a new battle has begun.
  const auto fight = [this] {
    for (const char* id : {"clubman", "cannon", "golem"}) {
      Place(id, OURS, {-0.5f, 0}, {.health = 15, .range = 2});
      Place(id, THEIRS, {0.5f, 0}, {.health = 15, .range = 2}).MakeStun(0.2f);
    }
    game.Wait(2);
    EndBattle();
    BeginSkirmish();
    game.Frames();
    return std::pair{Scenes::TreeRoot().GetAllInChildren<Component>().size(), tween::LiveCount()};
  };
  // The first rounds may still fill the pools. From the eleventh on the counts must stand still,
  // so a single object left behind per battle would show clearly after thirty more.
  for (int i = 0; i < 10; ++i) fight();
  const auto settled = fight();
  for (int i = 0; i < 30; ++i) fight();
  EXPECT_EQ(fight(), settled);
  EXPECT_EQ(Scenes::TreeRoot().GetInChildren<AutoHideObj>(Search::ActiveOnly), nullptr);
}

TEST_F(RosterTest, BadTemplateStopsTheStartAndNamesFileAndField) {
  // One wrong value: the pointer says where it goes in the JSON file, and the field is the dotted
  // name that the error must contain.
  struct Slip {
    std::string file, pointer;
    Json value;
    std::string field;
  };
  const Slip slips[] = {
      {"units.json", "/units/archer/projectile", "spoon", "units.archer.projectile"},
      {"units.json", "/units/minotaur/rig", "clubman", "units.minotaur.rig"},
      {"units.json", "/units/knight/attackSound", "moo", "units.knight.attackSound"},
      {"projectiles.json", "/rock/moveSpeed", 0, "rock.moveSpeed"},
      {"crystals.json", "/stone/art", "icons/coin", "stone.art"}};

  game.Quit();
  // The files are damaged in a temporary copy, so the real assets stay untouched.
  const TempDir assets;
  std::filesystem::copy(game.options.assetsDir, assets.Path(),
                        std::filesystem::copy_options::recursive);
  game.options.assetsDir = assets.Path();
  for (const Slip& slip : slips) {
    const auto path = assets.Path() / "templates" / slip.file;
    const Json good = ParseJsonFile(path);
    Json bad = good;
    bad[Json::json_pointer(slip.pointer)] = slip.value;
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before the game starts.
    std::ofstream(path) << bad;
    EXPECT_THAT([this] { game.Start(); }, testing::ThrowsMessage<StartupError>(
                                              AllOf(HasSubstr(slip.file), HasSubstr(slip.field))));
    // Restored after each case, or the next start could stop at the previous slip.
    std::ofstream(path) << good;
  }
}

}  // namespace
