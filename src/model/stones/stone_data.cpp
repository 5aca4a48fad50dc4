/*
 * Selects stones from the catalogue, by ownership or by rarity, and sums the buffs of those the
 * player owns. Ownership and levels come from each stone's own player record, so nothing here
 * needs updating when a stone changes.
 */
#include "model/stones/stone_data.h"

#include "framework/extensions/list_extensions.h"
#include "model/enum_table.h"

namespace {

struct UpdateSignal : TypedSignal<> {};

// The results point into `stones`, so adding or removing stones would leave them dangling.
std::vector<StoneItem*> Select(std::vector<StoneItem>& stones, auto isWanted) {
  std::vector<StoneItem*> selected;
  for (StoneItem& stone : stones) {
    if (isWanted(stone)) selected.push_back(&stone);
  }
  return selected;
}

}  // namespace

TypedSignal<>& StoneData::OnStoneUpdate() { return PerRun<UpdateSignal>(); }

std::vector<StoneItem*> StoneData::UnlockedStones() {
  return Select(stoneItems, [](const StoneItem& stone) { return stone.IsUnlocked(); });
}

StoneItem& StoneData::Gacha(StoneRarityType rarity) {
  const auto candidates =
      Select(stoneItems, [rarity](const StoneItem& stone) { return stone.rarityType == rarity; });
  return *GameExtension::GetRandom(candidates);
}

// The next call overwrites the returned map; copy it to compare totals before and after an
// upgrade.
const StoneData::BuffTotals& StoneData::GetTotalStoneBuffInfos() {
  // Zeroed in place: this runs at every spawn, and should not allocate.
  for (const StoneBuffType type : MembersOf<StoneBuffType>()) _totals[type] = KRNumber::Zero();
  for (const StoneItem& stone : stoneItems) {
    const int level = stone.PlayerInfo().currentLevel;
    if (level == 0) continue;
    for (const StoneBuffInfo& buff : stone.buffInfos) {
      // Stones add up: 5 points at level 3 and 10 at level 2 give 15 + 20 = 35 for a shared buff
      // type.
      _totals[buff.buffType] += buff.GetValue(level);
    }
  }
  return _totals;
}

void StoneData::Load(const CatalogueFile& file) {
  file.Read(*this);
  for (int position = 0; position < std::ssize(stoneItems); ++position) {
    const StoneItem& stone = stoneItems[position];
    const CatalogueFile place = file.In("stoneItems", position);
    // The id also names the stone's saved record. Inserting a stone in the middle would shift the
    // later ids and give their saved levels to other stones, so new ones belong at the end.
    place.Require(stone.stoneId == position, "stoneId", "must be the stone's place in the list");
    place.Require(!stone.stoneName.empty(), "stoneName", "is missing");
    place.Require(static_cast<bool>(stone.stoneIcon), "stoneIcon", "is missing");
    place.Require(!stone.buffInfos.empty(), "buffInfos", "expected at least one");
  }
}
