/// When each feature of the lobby opens: after some campaign battles, or
/// once the player has evolved to some age.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "framework/catalogues/data_holder.h"

enum class FeatureType {
  Upgrade,
  Evolve,
  Stone,
  Shop,
  DailyReward,
  Dungeon,
  ExitButton,
  FoodAds,
  OnlineReward,
  Skill,
  Booster,
};
BOOST_DESCRIBE_ENUM(FeatureType, Upgrade, Evolve, Stone, Shop, DailyReward, Dungeon, ExitButton,
                    FoodAds, OnlineReward, Skill, Booster)

struct FeatureUnlockInfo {
  FeatureType type = FeatureType::Upgrade;
  bool isUnlockByPlayCount = true;  // otherwise by age
  int playCountCondition = 0;
  int ageCount = 0;  // the index of the age
};
BOOST_DESCRIBE_STRUCT(FeatureUnlockInfo, (),
                      (type, isUnlockByPlayCount, playCountCondition, ageCount))

class UnlockFeatureData : public ScriptableResourcesSingleton<UnlockFeatureData> {
 public:
  static constexpr const char* KEY = "PlayCount";

  std::vector<FeatureUnlockInfo> unlockInfos;

  /// What an age has opened stays open on later timelines.
  bool IsUnlocked(FeatureType type) const;
  /// Tells the player how to open the feature.
  std::string GetLockDescription(FeatureType type) const;

  /// A designer's starting point: everything opens after one battle.
  void Generate();

  void Load(const CatalogueFile& file) override;

 private:
  const FeatureUnlockInfo& InfoOf(FeatureType type) const;
};
BOOST_DESCRIBE_STRUCT(UnlockFeatureData, (), (unlockInfos))
