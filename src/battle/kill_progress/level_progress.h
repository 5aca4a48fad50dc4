/// The bars that count the kills of a campaign battle, with the chests on them. There is one for
/// each phase and one for battles without phases; a replay of an outgrown age shows none.
#pragma once

#include <vector>

#include "battle/kill_progress/kill_progress_data.h"
#include "engine/scene/rect_transform.h"

class Image;
class ProgressRewardItem;
class Text;

/// Starts from no kills each time it is shown.
class LevelProgress : public Component {
 public:
  KillProgressTables tables;
  Ref<Image> progressIm;
  Ref<Text> killCountTxt;
  std::vector<Ref<ProgressRewardItem>> items;

  bool IsPhaseType() const { return tables.phaseType != PhaseType::None; }

  void Init(int currentEnemyAge);
  void AddListener();
  void UpdateImmediate(int killCount);
  /// Counts one kill.
  void UpdateProgress();
  void UpdatePosByKillCount(int killCount);
  void UpdatePosByKillCountByPhase(int killCount);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine InitOnceStarted();
  const KillProgressTable& TableFor(int enemyAge) const;
  int ChestsReached(int killCount) const;

  int _currentKill = 0;
  KillProgressTable _currentProgress;
  bool _isRegistered = false;
};

class LevelProgresController : public Component {
 public:
  std::vector<Ref<LevelProgress>> levelProgresses;  // by `PhaseType`

  void ShowLevelProgress(PhaseType phaseType, int currentGenesis);
  void HideLevelProgress();
};

/// All the bars of the catalogue in one place, hidden.
LevelProgresController& AddLevelProgressBars(Node& parent, const Placement& placement);
