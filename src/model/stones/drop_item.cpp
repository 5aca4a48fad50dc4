/*
 * Answers for a stone drop by asking the `StoneItem` it points to; the drop itself holds only a
 * count and a flag.
 */
#include "model/stones/drop_item.h"

#include "model/stones/sprite_loaders.h"
#include "model/stones/stone_item.h"

std::string BaseDropItem::DropCountToString() const { return fmt::format("x{}", DropCount()); }

Sprite BaseDropItem::RarityBg() const {
  return SpriteLoaders::GetInstance().GetRarityBg(RarityType());
}

// Only the address is kept, so the stone must outlive the drop and its copies.
StoneDropItem::StoneDropItem(StoneItem& stone, int count) : _stone(&stone) { dropCount = count; }

int StoneDropItem::DropItemId() const { return _stone->stoneId; }

Sprite StoneDropItem::DropIcon() const { return _stone->stoneIcon; }

StoneRarityType StoneDropItem::RarityType() const { return _stone->rarityType; }

// Each call adds the copies again, and `GachaData::GachaWithoutGroup` has already claimed what it
// returns.
void StoneDropItem::Claim() { _stone->AddItem(dropCount); }
