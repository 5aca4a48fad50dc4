/// A fighting figure of either side: soldier, boss or golem. It lives in the pool. Whoever spawns
/// one places it, calls `OnCreate` and adds it to `BattleController::Characters`; from then on its
/// state machine runs it. A body that lives again is another unit, so remember one by `LifeRef`.
#pragma once

#include "battle/units/base_character_stats.h"
#include "battle/units/battle_utils.h"
#include "engine/scene/node.h"

class BaseCharacterStateMachine;
class Body;
class Collider;
class EntityFadingOnHit;
class HealthBar;
class Rig;

class BaseCharacter : public Component, public ITargetAble {
 public:
  TierType characterType = TierType::Melee;
  BaseCharacterStats characterStats;
  Ref<Body> rb2D;
  Ref<BaseCharacterStateMachine> fsm;
  Ref<Rig> animator;
  TeamId teamId = TeamId::Player;
  Ref<HealthBar> healthBar;
  Ref<Node> posByBullets;
  bool boss = false;
  /// Holds attackers off in the dungeon. In the campaign a boss strides through its own army.
  Ref<Collider> bossCollider;
  // The markers and the flash are optional.
  Ref<Node> slowdownGo;
  Ref<Node> stunGo;
  Ref<Node> buffNextUnitGo;
  Ref<EntityFadingOnHit> hitFx;

  Node& MyTransform() const final { return GetNode(); }
  Node& PosByBullets() const final { return *posByBullets; }
  TeamId Team() const final { return teamId; }
  void SetTeam(TeamId team) final { teamId = team; }
  void TakenDamage(KRNumber damage) final;
  bool IsDie() const final;
  void Die() final;
  void SetLayerNames() override;
  float HealthPercent() const final;

  /// Begins a life. The node keeps the size it has.
  virtual void OnCreate(const CharacterStatInfo& statInfo, TeamId team, const StoneData* stoneData);
  virtual void Init(const CharacterStatInfo& statInfo, TeamId team, const StoneData* stoneData);
  virtual void SetSkin();

  BaseCharacterStats& Stats() { return characterStats; }
  const BaseCharacterStats& Stats() const { return characterStats; }
  Body& Rb2D() const { return *rb2D; }
  BaseCharacterStateMachine& Fsm() const { return *fsm; }
  HealthBar& GetHealthBar() const { return *healthBar; }
  Node* StunVfx() const { return stunGo.Get(); }
  TierType CharacterType() const { return characterType; }
  Attacker AsAttacker() const;

  /// World units a second.
  virtual float GetMovementSpeed() const;
  /// Attacks a second.
  float GetAttackSpeed() const;
  float GetAttackRange() const { return StatValue(CharacterStatType::AttackRange); }
  float AttackRange() const { return GetAttackRange(); }

  ITargetAble* Target() const { return _target.Get(); }
  void SetTarget(ITargetAble* target);
  bool IsHasTarget() const { return Target() != nullptr; }
  /// The nearest enemy; of two as near, a crystal, and else the one that has been there longer.
  void UpdateTargetImmediate();
  /// The enemy nearest along the lane. A unit in range comes before any crystal.
  void UpdateTargetWhenAttack();
  /// Keeps a living target that is in range.
  void UpdateTargetIfNeeded();
  bool IsEnoughRangeToAttack() const;
  bool IsNeedMoveToPosition() const { return !IsEnoughRangeToAttack(); }

  /// Bosses and the dead ignore both. The stun takes hold a moment later, with its effect.
  void MakeStun(float seconds);
  void MakeSlowdown(float seconds, float slowValue);
  void ClearSlowdown();

  /// Starts the state machine anew, in its attack.
  void Attack();
  void ResetMovement();
  void FlipByTeamId() { Face(ForwardOf(teamId)); }
  /// Looks right when `direction` is above 0, and else left.
  void Face(float direction);

 protected:
  BaseStat& Health() { return characterStats[CharacterStatType::Health]; }
  const BaseStat& Health() const { return characterStats[CharacterStatType::Health]; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  float StatValue(CharacterStatType type) const;
  void EnterAsBoss();
  Routine StunSoon(float seconds);
  void OnReceiveBuffStats(const AirDropBuffs& buffs);
  void OnPushBackWhenSpawnBoss(Vec2 position);

  LifeRef<ITargetAble> _target;
};
