/// The catalogue of stones, and the sum of what the player's stones give.
/// Stones stay where they are for the whole run, so pointers to them may be kept.
#pragma once

#include <map>
#include <vector>

#include "engine/core/typed_signal.h"
#include "framework/catalogues/data_holder.h"
#include "model/stones/stone_item.h"

class StoneData : public ScriptableResourcesSingleton<StoneData> {
 public:
  using BuffTotals = std::map<StoneBuffType, KRNumber>;

  std::vector<StoneItem> stoneItems;

  /// Raised after every `StoneItem::Upgrade`.
  static TypedSignal<>& OnStoneUpdate();

  /// By id.
  std::vector<StoneItem>& StoneItems() { return stoneItems; }
  std::vector<StoneItem*> UnlockedStones();
  /// A random stone of that rarity. Throws `std::out_of_range` when there is none.
  StoneItem& Gacha(StoneRarityType rarity);
  /// Percentage points for every buff type, summed afresh into the same map at each call.
  const BuffTotals& GetTotalStoneBuffInfos();

  // A designer's starting points, to be used in this order.
  void GenerateItems();
  void SetupStoneDescription();
  void GenerateValues();

  void Load(const CatalogueFile& file) override;

 private:
  BuffTotals _totals;
};
BOOST_DESCRIBE_STRUCT(StoneData, (), (stoneItems))
