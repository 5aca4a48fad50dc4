/// A battle has one result: the first ending decides it, and every later one is refused. A crystal
/// announces its fall only after a delay, in which the player may still leave, a projectile may
/// fell the other crystal or the boss may die, so each of these asks here before it acts.
#pragma once

#include "engine/core/ref.h"

class ITargetAble;

class BattleReferee {
 public:
  /// A new battle; whatever was decided before is forgotten.
  void Begin();
  /// The battle is over; until the next `Begin` every ending is refused.
  void Close();
  /// A battle runs and nothing has ended it yet.
  bool IsUndecided() const { return _isUndecided; }

  /// True for a battle's first ending, whose caller then shows the result.
  bool Decide();
  /// The same for a fallen crystal, whose result waits for `Confirm`.
  bool DecideByFall(ITargetAble& crystal);
  /// True once, and only for the crystal whose fall decided this battle.
  bool Confirm(const ITargetAble& crystal);

 private:
  bool _isUndecided = false;
  Ref<ITargetAble> _fallenCrystal;
};
