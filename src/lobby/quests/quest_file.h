/// The catalogue of quests as its file has it.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <optional>
#include <vector>

#include "model/player/progress_types.h"

enum class QuestKind { CollectCoin, DefeatEnemy, ProduceFood, SpawnUnit, WatchAds };
BOOST_DESCRIBE_ENUM(QuestKind, CollectCoin, DefeatEnemy, ProduceFood, SpawnUnit, WatchAds)

struct QuestEntry {
  std::optional<QuestKind> kind;
  int reward = 0;  // gems
  // These two are for `SpawnUnit`.
  bool isAllUnit = false;
  TierType tierType = TierType::Melee;
};
BOOST_DESCRIBE_STRUCT(QuestEntry, (), (kind, reward, isAllUnit, tierType))

struct QuestFile {
  std::vector<QuestEntry> dailyQuests;
};
BOOST_DESCRIBE_STRUCT(QuestFile, (), (dailyQuests))
