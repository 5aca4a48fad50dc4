/// The catalogue of history: timelines of six ages each. After the last
/// timeline the list starts over, with tougher enemies and higher prices.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "framework/catalogues/data_holder.h"
#include "model/ages/genesis_data.h"

struct TimelineData {
  static constexpr int AGES = 6;

  // All by age.
  std::vector<GenesisData> ages;
  std::vector<std::string> crystalTemplates;  // addresses; see `CrystalTemplate`
  std::vector<Sprite> bgs;

  /// The template registered for that age's crystal.
  Template CrystalTemplate(int age) const;

  /// A designer's starting point for the crystals, prices and unit stats of every age.
  void SetHealth();
};
BOOST_DESCRIBE_STRUCT(TimelineData, (), (ages, crystalTemplates, bgs))

class AllTimelineData : public ScriptableResourcesSingleton<AllTimelineData> {
 public:
  std::vector<TimelineData> timelineDataLst;
  /// By enemy age: the waves of a battle on the first timeline under the "PA3" variant.
  std::vector<int> amountWaveByPA3;
  float baseHpEnemy = 1;
  float baseEachHpEnemy = 0;

  const TimelineData& GetCurrentTimeline() const;
  const TimelineData& GetCurrentTimeline(int timeline) const;
  /// The age at that index of the player's timeline.
  const GenesisData& Age(int age) const { return GetCurrentTimeline().ages.at(age); }
  /// The age that the player has evolved to.
  const GenesisData& PlayerAge() const;

  /// The factor on the health of enemy units.
  float GetCurrentHpConfigEnemy() const;
  float GetHpConfigEnemy(int timeline) const;

  /// The factor on evolve and unit prices on the player's timeline.
  static float GetUnlockCost();
  static float GetCostConfigUpgrade() { return GetUnlockCost(); }

  /// A designer's starting point for every boss.
  void GenerateBossData();

  void Load(const CatalogueFile& file) override;
  /// Throws `StartupError` for a template address under which nothing is registered.
  void CheckTemplates(const CatalogueFile& file) const;
};
BOOST_DESCRIBE_STRUCT(AllTimelineData, (),
                      (timelineDataLst, amountWaveByPA3, baseHpEnemy, baseEachHpEnemy))
