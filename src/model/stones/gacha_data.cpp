/*
 * Draws stones for the player and checks the odds when the catalogue loads. A pull takes the row
 * of the current summon level, draws a rarity from it, lets `StoneData` pick a stone, claims the
 * stone and then adds experience. `Load` sets `stoneData`, so it has to run before the first pull.
 */
#include "model/stones/gacha_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "model/enum_table.h"
#include "model/stones/stone_data.h"

namespace {

constexpr float CERTAIN = 100;  // percent
// The odds are summed as floats, which need not land on exactly 100.
constexpr float SUM_TOLERANCE = 0.01f;

void CheckRow(const GachaLevelProbability& row, const StoneData& stones, const CatalogueFile& file,
              int level) {
  const std::string field = fmt::format("levelProbabilities[{}]", level);
  float sum = 0;
  for (const auto& [rarity, probability] : row.probabilities) {
    // The first rarity also takes the draws that rounding leaves over.
    const bool canBeDrawn = probability > 0 || rarity == StoneRarityType::Common;
    const bool hasStone = std::ranges::count(stones.stoneItems, rarity, &StoneItem::rarityType) > 0;
    file.In(field).Require(probability >= 0, MemberName(rarity), "must not be negative");
    // A rarity with no stones would make `StoneData::Gacha` throw in the middle of a pull.
    file.In(field).Require(hasStone || !canBeDrawn, MemberName(rarity), "no stone has this rarity");
    sum += probability;
  }
  file.Require(std::abs(sum - CERTAIN) < SUM_TOLERANCE, field, "must add up to 100");
}

}  // namespace

StoneRarityType GachaLevelProbability::Gacha() const {
  return RarityAt(Random::Range(0.f, CERTAIN));
}

StoneRarityType GachaLevelProbability::RarityAt(float draw) const {
  float sum = 0;
  // Compares the draw with a running sum. With odds of 83 and 15, a draw of 82.9 gives the first
  // rarity and 83 gives the second, whose sum is 98. The strict comparison keeps a rarity with
  // odds of 0 from being drawn here.
  for (const auto& [rarity, probability] : probabilities) {
    sum += probability;
    if (draw < sum) return rarity;
  }
  // Reached when the sum falls short of the draw. An empty row throws.
  return probabilities.at(0).rarityType;
}

float GachaLevelProbability::GetProbability(StoneRarityType rarity) const {
  // Relies on the row following the order of the enum without gaps.
  const auto position = static_cast<std::size_t>(rarity);
  return position < probabilities.size() ? probabilities[position].probability : 0;
}

void JsonCodec<GachaLevelProbability>::Read(const Json& json, GachaLevelProbability& row) {
  row.probabilities =
      ReadEnumTable<StoneRarityType, float>(json, [](StoneRarityType rarity, float odds) {
        return ProbabilityWithRarity{rarity, odds};
      });
}

PlayerGachaInfo& GachaData::PlayerInfo() {
  // Built in place on first use, which reads the storage.
  if (!_playerInfo) _playerInfo = PlayerGachaInfo::Create();
  return *_playerInfo;
}

std::vector<StoneDropItem> GachaData::GachaWithoutGroup(int count) {
  std::vector<StoneDropItem> drops;
  for (int pull = 0; pull < count; ++pull) {
    // Looked up for each pull, so a level gained partway through a batch improves the odds of the
    // rest.
    const StoneRarityType rarity = levelProbabilities.at(PlayerInfo().currentLevel).Gacha();
    StoneDropItem& drop = drops.emplace_back(stoneData->Gacha(rarity), 1);
    // Must come before `Claim`, which unlocks the stone. A second copy in the same batch is
    // therefore not marked as new.
    drop.isNeedShake = !drop.Stone().IsUnlocked();
    drop.Claim();
    PlayerInfo().Gacha(1);
  }
  return drops;
}

void GachaData::Load(const CatalogueFile& file) {
  file.Read(*this);
  stoneData = &StoneData::GetInstance();
  // The player's level, 0 to 14, indexes this list.
  file.Require(levelProbabilities.size() == PlayerGachaInfo::MAX_LEVEL_GACHA + 1,
               "levelProbabilities", "expected one row for each of the 15 summon levels");
  for (int level = 0; level < std::ssize(levelProbabilities); ++level) {
    CheckRow(levelProbabilities[level], *stoneData, file, level);
  }
}
