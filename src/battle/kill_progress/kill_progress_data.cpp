/*
 * Reads the chest tables and checks them as they load, so that the bars can index by phase and by
 * chest later on. The checks go from the list of bars to each bar's tables and then to each row,
 * and carry the path along so that a failure names its place.
 */
#include "battle/kill_progress/kill_progress_data.h"

#include "platform/json/json_record.h"

BOOST_DESCRIBE_STRUCT(KillProgressInfo, (), (killCount, foodReward))
BOOST_DESCRIBE_STRUCT(KillProgressTables, (),
                      (phaseType, level1Progress, normalProgress, normalProgress2To5,
                       normalProgress6))
BOOST_DESCRIBE_STRUCT(KillProgressData, (), (bars))

namespace {

// Counts on `Phase_3` having the highest value in `PhaseType`.
constexpr int BAR_COUNT = static_cast<int>(PhaseType::Phase_3) + 1;

void CheckTable(const CatalogueFile& bar, std::string_view name, const KillProgressTable& table,
                std::size_t chests) {
  bar.Require(table.size() == chests, name, "expected one row for each chest");
  int previous = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const CatalogueFile row = bar.In(name, i);
    // Kill counts must rise strictly, as the bar divides by the gap between two neighbours and
    // searches them by bisection. 5, 10, 20 passes; 5, 5, 20 fails at the second row.
    row.Require(table[i].killCount > previous, "killCount", "expected to rise from 1 or more");
    row.Require(table[i].foodReward > 0, "foodReward", "expected 1 or more");
    previous = table[i].killCount;
  }
}

void CheckBar(const CatalogueFile& bar, const KillProgressTables& tables) {
  constexpr std::size_t MOST = KillProgressData::MAX_PROGRESS_COUNT;
  // Clamping makes a bad length fail the check in `CheckTable`: an empty table is held against 1
  // row, and one of 7 against 5.
  const std::size_t chests =
      tables.IsStepped() ? std::clamp<std::size_t>(tables.normalProgress.size(), 1, MOST) : MOST;
  CheckTable(bar, "normalProgress", tables.normalProgress, chests);
  CheckTable(bar, "level1Progress", tables.level1Progress, chests);
  if (tables.phaseType != PhaseType::None) return;
  CheckTable(bar, "normalProgress2To5", tables.normalProgress2To5, chests);
  CheckTable(bar, "normalProgress6", tables.normalProgress6, chests);
}

}  // namespace

void KillProgressData::Load(const CatalogueFile& file) {
  file.Read(*this);
  // Comes before the loop, which indexes `bars` without a bounds check.
  file.Require(bars.size() == BAR_COUNT, "bars", "expected one for each phase, and one for None");
  for (int i = 0; i < BAR_COUNT; ++i) {
    const CatalogueFile bar = file.In("bars", i);
    bar.Require(bars[i].phaseType == static_cast<PhaseType>(i), "phaseType", "out of order");
    CheckBar(bar, bars[i]);
  }
}
