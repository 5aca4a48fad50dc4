/// The catalogue of boosters: a blessing of each type, and the VIP booster.
#pragma once

#include <map>
#include <vector>

#include "framework/catalogues/data_holder.h"
#include "model/boosters/blessing_item.h"
#include "model/boosters/booster_item_vip.h"

class BoosterData : public ScriptableResourcesSingleton<BoosterData> {
 public:
  std::vector<BlessingItem> boosterItems;
  BoosterItemVip boosterItemVip;

  const std::map<BoosterType, BlessingItem*>& BoosterItems();
  BlessingItem& Blessing(BoosterType type) { return *BoosterItems().at(type); }

  /// The food blessing's bonus, in use or not.
  float GetFoodFormBooster() { return Blessing(BoosterType::Food).GetBuff(); }

  void StartUseBlessing();
  void StopUseBlessing();
  /// Marks the VIP booster in use.
  void SettingStatusBoosterVip();

  void Load(const CatalogueFile& file) override;

 private:
  std::map<BoosterType, BlessingItem*> _byType;
};
BOOST_DESCRIBE_STRUCT(BoosterData, (), (boosterItems, boosterItemVip))
