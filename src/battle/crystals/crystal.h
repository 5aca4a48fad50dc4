/// The stronghold of one side. Units attack it like one of their own kind, but it takes only a part
/// of each blow, and its fall decides the battle. Crystals are replaced, never pooled.
#pragma once

#include "battle/units/target_able.h"
#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "engine/tweens/tween.h"
#include "model/ages/character_stats.h"

class BuildingSprite;
class HealthBar;

class Crystal : public Component, public ITargetAble {
 public:
  static constexpr float DAMGE_PERCENT_TO_CRYSTAL = 0.75f;

  Ref<Node> hitPoint;
  TeamId teamId = TeamId::Player;
  BaseStat healthStat;
  Ref<Node> spawnPoint;
  Ref<Node> colliderGo;
  /// Where both sprites stand; it sinks to the height of `posWhenDie`.
  Ref<Node> building;
  Ref<BuildingSprite> visualBack;
  Ref<BuildingSprite> visualFront;
  Color normal;
  Color fire;
  Ref<Node> posWhenDie;
  Ref<Node> smoke;  // plays while it is shown
  Ref<HealthBar> healthBar;

  Node& MyTransform() const final { return *hitPoint; }
  Node& PosByBullets() const final { return *hitPoint; }
  TeamId Team() const final { return teamId; }
  /// Also puts on that team's colours.
  void SetTeam(TeamId team) final;
  /// Ignored once the fight has stopped, so a late shot cannot fell the winner's crystal too.
  void TakenDamage(KRNumber damage) final;
  bool IsDie() const final { return healthStat.currentValue <= KRNumber::Zero(); }
  void Die() final;
  void SetLayerNames() final;
  float HealthPercent() const final { return healthStat.currentValue / healthStat.initValue; }

  /// How far it shakes at strength 1.
  static Vec2 Strength() { return {0.02f, 0.02f}; }
  Node& SpawnPoint() const { return *spawnPoint; }

  void Init();
  /// Readies it for a fight. The enemy's has only a share of `health` in the early phases.
  void OnCreate(KRNumber health, bool crystalEnemy);
  /// Lets it sink into the ground.
  void OnFire();
  void Blink(float duration, float fStrength);
  /// Hides the health bar.
  void UpdateHealthBar();

 private:
  void Tint(Color color);
  Routine AnnounceFall();

  Tween _tween;  // the shake
};
