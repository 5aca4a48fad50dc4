/*
 * Counts kills on the bar of the present battle and moves its fill and chests along. The
 * controller hides all the bars and then activates at most one, and being enabled is what makes a
 * bar choose its table, reset its chests and start listening. From then on each kill signal raises
 * the bar's own counter, from which the text, the fill and the chests are all updated.
 */
#include "battle/kill_progress/level_progress.h"

#include "battle/control/battle_controller.h"
#include "battle/kill_progress/progress_reward_item.h"
#include "battle/modes/base_game_mode.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/signals/game_signal.h"
#include "model/player/player_model.h"

void LevelProgress::OnEnable() {
  if (IsPhaseType()) {
    Init(0);  // a phase's bar has the same chests in every age
  } else {
    StartRoutine(InitOnceStarted());
  }
}

void LevelProgress::OnDisable() {
  GameSignal::Battle().OnUpdateKillCount.RemoveListeners(this);
  // Cleared along with the listener; otherwise the next showing would skip registration and count
  // nothing.
  _isRegistered = false;
}

// The bar may be shown before the mode knows its enemy.
Routine LevelProgress::InitOnceStarted() {
  co_await NextFrame();
  Init(BattleController::Instance().CurrentMode().EnemyGenesisIndex());
}

void LevelProgress::Init(int currentEnemyAge) {
  _currentKill = 0;
  _currentProgress = TableFor(currentEnemyAge);
  AddListener();
  UpdateImmediate(0);
}

const KillProgressTable& LevelProgress::TableFor(int enemyAge) const {
  // A bar with a phase passes age 0, so it chooses only between the first two tables, the ones the
  // loader checks for it. Without a phase, ages from 1 up to just below `AGE_COUNT` share a table,
  // and later ones use the last.
  if (PlayerModel::IsPlayLevel1()) return tables.level1Progress;
  if (enemyAge == 0) return tables.normalProgress;
  return enemyAge < PlayerAgeInfo::AGE_COUNT ? tables.normalProgress2To5 : tables.normalProgress6;
}

void LevelProgress::AddListener() {
  if (_isRegistered) return;
  _isRegistered = true;
  GameSignal::Battle().OnUpdateKillCount.AddListener(this, &LevelProgress::UpdateProgress);
}

void LevelProgress::UpdateImmediate(int killCount) {
  killCountTxt->SetText(std::to_string(killCount));
  // `at` throws if the table has fewer rows than the bar has chests.
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->UpdateKill(_currentProgress.at(i));
  progressIm->SetFillAmount(0);
}

void LevelProgress::UpdateProgress() {
  ++_currentKill;
  killCountTxt->SetText(std::to_string(_currentKill));
  UpdatePosByKillCount(_currentKill);
  for (const Ref<ProgressRewardItem>& item : items) item->UpdateStatus(_currentKill);
}

void LevelProgress::UpdatePosByKillCount(int killCount) {
  const int reached = ChestsReached(killCount);
  // Past the last chest there is no next one to measure toward, and the stepped formula then gives
  // a full bar.
  if (tables.IsStepped() || reached == std::ssize(items)) {
    UpdatePosByKillCountByPhase(killCount);
    return;
  }
  // With chests at 5, 10, 20, 30 and 40, 7 kills have reached one chest and 2/5 of the way to the
  // next, so the fill is (1 + 0.4) / 5 = 0.28.
  const int from = reached > 0 ? _currentProgress[reached - 1].killCount : 0;
  const int to = _currentProgress[reached].killCount;
  const float share = static_cast<float>(killCount - from) / static_cast<float>(to - from);
  progressIm->SetFillAmount((static_cast<float>(reached) + share) /
                            KillProgressData::MAX_PROGRESS_COUNT);
}

void LevelProgress::UpdatePosByKillCountByPhase(int killCount) {
  progressIm->SetFillAmount(static_cast<float>(ChestsReached(killCount)) /
                            static_cast<float>(items.size()));
}

int LevelProgress::ChestsReached(int killCount) const {
  // Finds the first chest that needs more kills than this, so a count that is just met is reached:
  // with 5, 10, 20, the 10th kill gives 2.
  const auto next =
      std::ranges::upper_bound(_currentProgress, killCount, {}, &KillProgressInfo::killCount);
  return static_cast<int>(next - _currentProgress.begin());
}

void LevelProgresController::ShowLevelProgress(PhaseType phaseType, int currentGenesis) {
  HideLevelProgress();
  // The bars are hidden before this test, so returning early leaves none on screen.
  if (currentGenesis < PlayerModel::PlayerAgeInfo().currentUnlockAge) return;
  levelProgresses.at(static_cast<int>(phaseType))->GetNode().SetActive(true);
}

void LevelProgresController::HideLevelProgress() {
  for (const Ref<LevelProgress>& bar : levelProgresses) bar->GetNode().SetActive(false);
}
