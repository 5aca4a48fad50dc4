/// The tutorials and their steps. A step points at one control and is done when that is tapped; a
/// finished tutorial is stored as such and never runs again.
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/catalogues/data_holder.h"
#include "framework/overlays/destination_point.h"

BOOST_DEFINE_ENUM_CLASS(TutorialType, SpawnUnit, UpgradeFood, GachaStone, EvolveAge, DungeonMode,
                        StartBattle, ShowMeat, SkillGolem)

class TutorialStep {
 public:
  bool isFocusItem = true;  // the spotlight; otherwise the arrow alone
  DestinationType destination = DestinationType::HomeBattleButtonPoint;
  // What the text panel says.
  std::string title;
  std::string description;

  /// Remembered for this run only.
  bool Complete() const { return _isComplete; }
  void MarkComplete() { _isComplete = true; }
  void Rewind() { _isComplete = false; }

 private:
  bool _isComplete = false;
};
BOOST_DESCRIBE_STRUCT(TutorialStep, (), (isFocusItem, destination, title, description))

class TutorialData {
 public:
  TutorialType type = TutorialType::SpawnUnit;
  std::vector<TutorialStep> stepInfos;

  std::string Key() const;
  bool IsComplete() const;
  void SetComplete();

 private:
  mutable std::optional<bool> _isComplete;
};
BOOST_DESCRIBE_STRUCT(TutorialData, (), (type, stepInfos))

class AllTutorialData : public ScriptableResourcesSingleton<AllTutorialData> {
 public:
  std::vector<TutorialData> tutorials;
  /// The index of the age from which a battle's end may start the dungeon's tutorial.
  float currentUnlockDungeon = 0;

  void Load(const CatalogueFile& file) override;
};
BOOST_DESCRIBE_STRUCT(AllTutorialData, (), (tutorials, currentUnlockDungeon))
