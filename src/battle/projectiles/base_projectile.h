/// A shot in flight. It follows its target in a flat arc and deals its damage when it is close
/// enough. It outlives shooter and target: when the target is gone it flies on to where that stood.
/// Its parent is the battle's holder, which stands at the origin and is cleared at the end.
#pragma once

#include <vector>

#include "battle/units/battle_utils.h"
#include "engine/scene/template.h"

struct ProjectileData {
  /// When false, it flies to its destination wherever the target is.
  bool isFollowTarget = true;
  float heightFactor = 0.1f;    // of the arc's peak above the straight line
  float moveSpeed = 0;          // world units a second, along the lane
  float lifeTime = 5;           // seconds
  float radiusCollided = 0.1f;  // a squared distance
  Template hitFx;               // optional
  bool aoe = false;
};

class BaseProjectile : public Component {
 public:
  ProjectileData data;
  Ref<Node> shadowTrs;
  float aoeLimit = 0;        // the radius of the splash
  float percentAoeDame = 0;  // the share of the damage that the splash deals

  BaseProjectile& Init(BaseCharacter& shooter);
  /// An absent target changes nothing.
  BaseProjectile& SetTargetCharacter(ITargetAble* target);
  BaseProjectile& SetInitPosition(Vec2 position);
  BaseProjectile& SetDestination(Vec2 position);
  BaseProjectile& SetHeightOffset(float offset);
  void Launch();

  bool IsCollision(Vec2 point) const;
  void OnCollisionCharacter();
  void OnStopByEndLifeTime();
  /// The enemy units round the aim point or, when there are none, the target alone.
  std::vector<ITargetAble*> GetAoeTargetBullet() const;
  /// Puts the shadow on the ground below a flight from `start` to `end`.
  void MoveShadow(Vec2 movePosition, Vec2 start, Vec2 end);

 private:
  Routine Fly();
  void FollowTarget();
  Vec2 NextPosition(Vec2 goal, Vec2 start, float span) const;
  void DealDamage();

  LifeRef<BaseCharacter> _myCharacter;
  Attacker _attacker;  // the shooter, as last seen
  LifeRef<ITargetAble> _targetCharacter;
  Vec2 _aimPoint{0, 0};  // the target's, as last seen
  Vec2 _destination{0, 0};
  bool _isHasTarget = false;
  float _heightOffset = 0;
  float _lifeTimeCount = 0;
  RoutineHandle _moveCt;
};
