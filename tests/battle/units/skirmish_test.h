/// A running campaign fight without waves, in which a test places units of its own making.
#pragma once

#include "battle/crystals/crystal_controller.h"
#include "battle/speed/time_controller.h"
#include "battle/states/base_character_state_machine.h"
#include "framework/pool/kr_pool.h"
#include "model/ages/timeline_data.h"
#include "support/battle_test.h"

/// By default a dummy: it stands still and reaches nobody.
struct Fighter {
  float health = 100;
  float damage = 10;
  float speed = 0;
  float range = 0;
  float attackSpeed = 1;
};

class SkirmishTest : public BattleTest {
 protected:
  static constexpr TeamId OURS = TeamId::Player;
  static constexpr TeamId THEIRS = TeamId::Enemy;

  void SetUp() override {
    BattleTest::SetUp();
    BeginSkirmish();
  }

  // Static and separate from SetUp, so a test can call it again after EndBattle. The routines are
  // stopped after StartCampaign because they belong to the mode which that call starts.
  static void BeginSkirmish() {
    StartCampaign();
    Battle().CurrentMode().StopAllRoutines();
    FortifyCrystals();
  }

  // Takes a body from the pool, which may be one that was killed before, so a reference to a dead
  // unit can come to mean the new one.
  static BaseCharacter& Place(const std::string& id, TeamId team, Vec2 position,
                              const CharacterStatInfo& stats) {
    const TemplateOf<BaseCharacter> recipe = Assets::FindTemplate("units/" + id);
    BaseCharacter& unit = *KRPool::Spawn(recipe, position, 0, &BattleController::CharacterHolder());
    unit.OnCreate(stats, team, nullptr);
    // A golem enters the list by itself once it has risen, so adding it here would be too early.
    if (id != "golem") BattleController::Characters().emplace_back(unit);
    return unit;
  }

  // Builds all five stats at their full value and passes them to the overload above.
  static BaseCharacter& Place(const std::string& id, TeamId team, Vec2 position,
                              Fighter fighter = {}) {
    using enum CharacterStatType;
    const auto stat = [](CharacterStatType type, float value) {
      return BaseStat::Full(type, KRNumber(value));
    };
    return Place(
        id, team, position,
        CharacterStatInfo{{stat(Health, fighter.health), stat(Damage, fighter.damage),
                           stat(MoveSpeed, fighter.speed), stat(AttackRange, fighter.range),
                           stat(AttackSpeed, fighter.attackSpeed)}});
  }

  static float HealthOf(const BaseCharacter& unit) { return Stat(unit, CharacterStatType::Health); }
  static StateID StateOf(const BaseCharacter& unit) { return unit.Fsm().CurrentState()->stateId; }
  static Vec2 PlaceOf(const Component& thing) { return thing.GetNode().Position(); }

  /// What the unit loses at the next blow that it takes.
  float NextWound(const BaseCharacter& unit) {
    const float before = HealthOf(unit);
    game.WaitUntil([&] { return HealthOf(unit) < before; });
    return before - HealthOf(unit);
  }
};
