/*
 * Uses a rarity's numeric value as the index into both lists, which is why `Load` requires an
 * entry for each rarity.
 */
#include "model/stones/sprite_loaders.h"

#include "platform/json/json_record.h"

Sprite SpriteLoaders::GetRarityBg(StoneRarityType rarity) const {
  return rarityBg.at(static_cast<int>(rarity));
}

Color SpriteLoaders::GetOutlineColor(StoneRarityType rarity) const {
  return outlineColors.at(static_cast<int>(rarity));
}

void SpriteLoaders::Load(const CatalogueFile& file) {
  constexpr std::string_view PROBLEM = "expected one for each rarity";
  file.Read(*this);
  // Only the counts are checked; the entries must follow the order of `StoneRarityType`.
  file.Require(rarityBg.size() == RARITY_COUNT, "rarityBg", PROBLEM);
  file.Require(outlineColors.size() == RARITY_COUNT, "outlineColors", PROBLEM);
}
