/*
 * Counts the holds taken in a run; the first stores the scale and the last puts it back.
 */
#include "framework/time/game_pause.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace {

struct Holds {
  int count = 0;
  float foundScale = 1;
};

Holds& RunHolds() { return PerRun<Holds>(); }

}  // namespace

void GamePause::Take() {
  if (_isTaken) return;
  _isTaken = true;
  Holds& holds = RunHolds();
  if (holds.count++ == 0) holds.foundScale = Time::Scale();
  Time::SetScale(0);
}

void GamePause::Release() {
  if (!_isTaken) return;
  _isTaken = false;
  Holds& holds = RunHolds();
  // With a scale of 2 and two holds, the first release leaves 0 and the second restores 2.
  if (--holds.count == 0) Time::SetScale(holds.foundScale);
}
