/// The chests on the kill-progress bars: how many kills open each, and what it pays.
#pragma once

#include <vector>

#include "framework/catalogues/data_holder.h"
#include "model/player/progress_types.h"

struct KillProgressInfo {
  int killCount = 0;
  /// Counted in prices of the player's melee unit.
  int foodReward = 0;
};

/// One row for each chest, by rising `killCount`.
using KillProgressTable = std::vector<KillProgressInfo>;

/// The tables of one bar, all of one length. The last two are only for the bar without a phase.
struct KillProgressTables {
  PhaseType phaseType = PhaseType::None;
  KillProgressTable level1Progress;
  KillProgressTable normalProgress;
  KillProgressTable normalProgress2To5;
  KillProgressTable normalProgress6;

  /// The bar jumps from chest to chest instead of filling kill by kill.
  bool IsStepped() const {
    return phaseType == PhaseType::Phase_1 || phaseType == PhaseType::Phase_2;
  }
};

class KillProgressData : public ScriptableResourcesSingleton<KillProgressData> {
 public:
  /// The chests of a bar that fills kill by kill; a stepped one may have fewer.
  static constexpr int MAX_PROGRESS_COUNT = 5;

  std::vector<KillProgressTables> bars;  // by `PhaseType`

  void Load(const CatalogueFile& file) override;
};
