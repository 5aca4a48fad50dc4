/*
 * Keeps and stores the player's booster progress. Cards go in through `AddItem`, which hands over
 * to `Upgrade`; that buys levels by the shared card rules and saves. `Create` takes up a stored
 * record only if it passes validation, and otherwise writes a new one. The two kinds differ at the
 * start: a blessing begins at level 1, the VIP booster at level 0 and in use.
 */
#include "model/boosters/booster_records.h"

#include <algorithm>
#include <cmath>

#include "framework/storage/saved_record.h"
#include "framework/storage/stored_ranges.h"
#include "model/boosters/buff_form_booster.h"
#include "model/enum_table.h"

namespace {

constexpr int NO_NEXT_LEVEL = -1;

std::string KeyOf(const PlayerInfoBoosterItem& info) {
  return fmt::format("booster_item_key_{}", NameOf(info.boosterType));
}

std::string KeyOf(const PlayerInfoBoosterItemVip& info) {
  // The separate prefix keeps a VIP record apart from the blessing of the same type.
  return fmt::format("booster_vip_item_key_{}", NameOf(info.boosterType));
}

// The card rules, which both kinds of record share.

template <class Record>
bool IsValid(const Record& info, BoosterType type) {
  // These bounds protect later code that uses the level as an index into the costs.
  return info.boosterType == type && info.currentLevel >= 0 &&
         info.currentLevel <= Record::MAX_LEVEL && IsStoredCount(info.currentAmount) &&
         AreCardCosts(info.listExpNeedUpgrades, Record::MAX_LEVEL);
}

int NextCost(const auto& info) {
  // The cost at index n is for leaving level n, so the top level has none to look up.
  return info.IsMax() ? NO_NEXT_LEVEL : info.listExpNeedUpgrades.at(info.currentLevel);
}

void SpendCards(auto& info) {
  // With costs of 2 and 3 for leaving levels 1 and 2, 6 cards at level 1 reach level 3 with 1
  // left, if that does not pay for another. The test for the top must come first: there the cost
  // is -1, which any count would meet. A cost of 0 is passed without cards.
  while (!info.IsMax() && info.currentAmount >= info.NextExp()) {
    info.currentAmount -= info.NextExp();
    ++info.currentLevel;
  }
}

}  // namespace

const char* NameOf(BoosterType type) { return MemberName(type); }

bool AreCardCosts(const std::vector<int>& costs, int maxLevel) {
  // A longer list is accepted, and its extra costs are not used.
  return std::ssize(costs) >= maxLevel &&
         std::ranges::all_of(costs, [](int cost) { return cost >= 0; });
}

PlayerInfoBoosterItem PlayerInfoBoosterItem::Create(BoosterType type,
                                                    const std::vector<int>& cardCosts,
                                                    float duration) {
  const auto isValid = [type](const PlayerInfoBoosterItem& stored) {
    return IsValid(stored, type) && std::isfinite(stored.durationBlessing);
  };
  PlayerInfoBoosterItem info{
      .boosterType = type, .durationBlessing = duration, .listExpNeedUpgrades = cardCosts};
  // Adding one card to the fresh level 0 record lifts it to level 1 with no cards left over, and
  // saves it.
  if (!LoadRecord(KeyOf(info), info, isValid)) info.AddItem(1);
  return info;
}

void PlayerInfoBoosterItem::AddItem(int count) {
  // The first card unlocks level 1 whatever the cost at index 0 says. Adding 3 cards to a new
  // record leaves 2, which `Upgrade` may then spend.
  if (currentLevel == 0) {
    currentLevel = 1;
    currentAmount = count - 1;
  } else {
    currentAmount += count;
  }
  Upgrade();
}

void PlayerInfoBoosterItem::Upgrade() {
  SpendCards(*this);
  Save();
}

int PlayerInfoBoosterItem::NextExp() const { return NextCost(*this); }

void PlayerInfoBoosterItem::SetIsUsing(bool isInUse) {
  isUsing = isInUse;
  Save();
}

void PlayerInfoBoosterItem::UpdateDurationEffect(float secondsLeft) {
  durationBlessing = secondsLeft;
  Save();
}

void PlayerInfoBoosterItem::Save() const { SaveRecord(KeyOf(*this), *this); }

PlayerInfoBoosterItemVip PlayerInfoBoosterItemVip::Create(BoosterType type,
                                                          const std::vector<int>& cardCosts) {
  const auto isValid = [type](const auto& stored) { return IsValid(stored, type); };
  PlayerInfoBoosterItemVip info{.boosterType = type, .listExpNeedUpgrades = cardCosts};
  // Called as much for its save as for the flag, since this is what writes the new record.
  if (!LoadRecord(KeyOf(info), info, isValid)) info.SetIsUsing(true);
  return info;
}

void PlayerInfoBoosterItemVip::AddItem(int count) {
  // Unlike a blessing, level 0 is left by paying the cost at index 0.
  currentAmount += count;
  Upgrade();
}

void PlayerInfoBoosterItemVip::Upgrade() {
  const int oldLevel = currentLevel;
  SpendCards(*this);
  Save();
  // Raised once however many levels were bought, and after the save, so the stored record is
  // already up to date.
  if (currentLevel > oldLevel) BuffFormBooster::OnUpdateBooster().Dispatch();
}

int PlayerInfoBoosterItemVip::NextExp() const { return NextCost(*this); }

void PlayerInfoBoosterItemVip::UnLock() {
  // Leaves the cards untouched and raises no signal.
  currentLevel = 1;
  Save();
}

void PlayerInfoBoosterItemVip::SetIsUsing(bool isInUse) {
  isUsing = isInUse;
  Save();
}

void PlayerInfoBoosterItemVip::Save() const { SaveRecord(KeyOf(*this), *this); }
