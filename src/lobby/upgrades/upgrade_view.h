/// Sells the units of the player's age, food production and crystal health, all for coins.
#pragma once

#include <vector>

#include "framework/views/base_view.h"

class AgeDiorama;
class AllTimelineData;
class UnitUnlockItem;
class UpgradeStatItem;

class UpgradeView : public BaseView {
 public:
  Ref<AllTimelineData> ageData;
  std::vector<Ref<UnitUnlockItem>> unlockItems;    // by `TierType`
  std::vector<Ref<UpgradeStatItem>> upgradeItems;  // by `UpgradeStatType`
  Ref<AgeDiorama> army;

  void ShowViews() override;

 private:
  void Start() override;
};

UpgradeView& AddUpgradeView(Node& parent);
