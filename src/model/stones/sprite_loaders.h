/// The look of each rarity.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/drawing/sprite.h"
#include "framework/catalogues/data_holder.h"
#include "model/stones/stone_types.h"

class SpriteLoaders : public ScriptableResourcesSingleton<SpriteLoaders> {
 public:
  // Both by rarity.
  std::vector<Sprite> rarityBg;
  std::vector<Color> outlineColors;

  /// The plate that goes under a stone's icon.
  Sprite GetRarityBg(StoneRarityType rarity) const;
  Color GetOutlineColor(StoneRarityType rarity) const;

  void Load(const CatalogueFile& file) override;
};
BOOST_DESCRIBE_STRUCT(SpriteLoaders, (), (rarityBg, outlineColors))
