/// Summoning stones: a pull draws a rarity by the odds of the player's summon
/// level, and then a stone of that rarity.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/catalogues/data_holder.h"
#include "model/stones/drop_item.h"
#include "model/stones/player_gacha_info.h"
#include "platform/json/json.h"

class StoneData;

struct ProbabilityWithRarity {
  StoneRarityType rarityType = StoneRarityType::Common;
  float probability = 0;  // percent
};

/// The odds of one summon level.
struct GachaLevelProbability {
  std::vector<ProbabilityWithRarity> probabilities;  // by rarity

  StoneRarityType Gacha() const;
  /// What a draw from 0 to 100 gives; the first rarity when the odds do not reach it.
  StoneRarityType RarityAt(float draw) const;
  /// In percent; 0 for a rarity beyond the list.
  float GetProbability(StoneRarityType rarity) const;
};

/// A catalogue writes a row as `{"Common": 83, "UnCommon": 15, ...}`, with all six rarities.
template <>
struct JsonCodec<GachaLevelProbability> {
  static void Read(const Json& json, GachaLevelProbability& row);
};

class GachaData : public ScriptableResourcesSingleton<GachaData> {
 public:
  /// Gems by the number of pulls.
  std::map<int, int> gachaPrices{{1, 100}, {10, 950}};
  std::vector<GachaLevelProbability> levelProbabilities;  // by summon level
  StoneData* stoneData = nullptr;

  PlayerGachaInfo& PlayerInfo();

  /// Pulls that many stones and gives them to the player; the caller has taken the price.
  std::vector<StoneDropItem> GachaWithoutGroup(int count);

  /// A designer's starting point: appends a row of zeroes for every level.
  void GenerateProbabilities();

  /// After `StoneData`, against which it is checked.
  void Load(const CatalogueFile& file) override;

 private:
  std::optional<PlayerGachaInfo> _playerInfo;
};
BOOST_DESCRIBE_STRUCT(GachaData, (), (levelProbabilities))
