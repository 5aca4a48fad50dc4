/*
 * Loads the booster catalogue, rejects one that later lookups could not use, and passes battle
 * starts and stops on to the blessings. Lookup by type goes through a map that is built on first
 * use and points into `boosterItems`, so the catalogue has to be loaded before the first lookup.
 */
#include "model/boosters/booster_data.h"

#include <algorithm>

#include "model/enum_table.h"

namespace {

void RequireCardCosts(const std::vector<int>& costs, int maxLevel, const CatalogueFile& place) {
  place.Require(AreCardCosts(costs, maxLevel), "listExpNeedUpgrade",
                fmt::format("expected at least {} costs, none negative", maxLevel));
}

void CheckBlessing(const BlessingItem& blessing, const CatalogueFile& place) {
  place.Require(!blessing.nameBlessing.empty(), "nameBlessing", "is missing");
  place.Require(static_cast<bool>(blessing.icon), "icon", "is missing");
  place.Require(blessing.durationEffectUse > 0, "durationEffectUse", "must be above 0");
  RequireCardCosts(blessing.listExpNeedUpgrade, PlayerInfoBoosterItem::MAX_LEVEL, place);
}

void CheckVip(const BoosterItemVip& vip, const CatalogueFile& place) {
  constexpr int TOP = PlayerInfoBoosterItemVip::MAX_LEVEL;
  const std::string problem = fmt::format("expected one for each level from 0 to {}", TOP);
  RequireCardCosts(vip.listExpNeedUpgrade, TOP, place);
  // Levels start at 0, so a top level of 10 needs 11 entries. Card costs need only 10, because the
  // top level is never left.
  place.Require(vip.dmgs.size() > TOP, "dmgs", problem);
  place.Require(vip.hps.size() > TOP, "hps", problem);
}

}  // namespace

const std::map<BoosterType, BlessingItem*>& BoosterData::BoosterItems() {
  // The map holds addresses of the vector's elements. Adding, removing or reloading blessings
  // after this point would leave it pointing at the wrong place.
  if (_byType.empty()) {
    for (BlessingItem& blessing : boosterItems) _byType[blessing.boosterType] = &blessing;
  }
  return _byType;
}

void BoosterData::StartUseBlessing() {
  // Blessings that are not in use ignore the call, so no filter is needed here.
  for (BlessingItem& blessing : boosterItems) blessing.StartUseBlessing();
}

void BoosterData::StopUseBlessing() {
  for (BlessingItem& blessing : boosterItems) blessing.StopUseBlessing();
}

void BoosterData::SettingStatusBoosterVip() {
  boosterItemVip.PlayerBoosterItemInfoVip().SetIsUsing(true);
}

void BoosterData::Load(const CatalogueFile& file) {
  file.Read(*this);
  // Exactly one of each type: a missing one would make `Blessing` throw, and a duplicate would
  // replace the earlier one in the map.
  for (const BoosterType type : MembersOf<BoosterType>()) {
    file.Require(std::ranges::count(boosterItems, type, &BlessingItem::boosterType) == 1,
                 "boosterItems", fmt::format("expected one blessing of the type {}", NameOf(type)));
  }
  for (std::size_t index = 0; index < boosterItems.size(); ++index) {
    CheckBlessing(boosterItems[index], file.In("boosterItems", index));
  }
  CheckVip(boosterItemVip, file.In("boosterItemVip"));
}
