/*
 * Keeps the single result in a flag that the first ending clears, and remembers a fallen crystal
 * until Confirm or Close forgets it.
 */
#include "battle/control/battle_referee.h"

#include <utility>

#include "battle/units/target_able.h"

void BattleReferee::Begin() {
  Close();
  _isUndecided = true;
}

void BattleReferee::Close() {
  _isUndecided = false;
  _fallenCrystal = nullptr;
}

bool BattleReferee::Decide() { return std::exchange(_isUndecided, false); }

bool BattleReferee::DecideByFall(ITargetAble& crystal) {
  // A refused fall leaves the remembered crystal alone, so the deciding one can still be
  // confirmed.
  if (!Decide()) return false;
  _fallenCrystal = crystal;
  return true;
}

bool BattleReferee::Confirm(const ITargetAble& crystal) {
  if (_fallenCrystal.Get() != &crystal) return false;
  _fallenCrystal = nullptr;
  return true;
}
