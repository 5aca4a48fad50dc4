/*
 * Lights a dot while the player's coins or gems cover at least one of the prices it watches. It
 * checks on enabling and whenever either currency changes; a price that changes by itself triggers
 * no check.
 */
#include "lobby/notifications/notify_handler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/node.h"
#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"
#include "model/player/purse.h"
#include "model/player/upgrade_config.h"

namespace {

constexpr int SUMMON_GEMS = 100;

bool CanUpgradeFood() {
  const int level = PlayerModel::PlayerAgeInfo().UpgradeLevel(UpgradeStatType::FoodProduction);
  return Purse::Coins().Covers(UpgradeConfig::GetCostUpgradeFoodProduction(level));
}

bool CanEvolve() {
  const std::vector<GenesisData>& ages = AllTimelineData::GetInstance().GetCurrentTimeline().ages;
  const int next = PlayerModel::PlayerAgeInfo().currentUnlockAge + 1;
  // The bound is tested first, so the last age does not read past the list: with 6 ages and the
  // current one at 5, `next` is 6 and the answer is false.
  return next < std::ssize(ages) && Purse::Coins().Covers(ages[next].EvolveCost());
}

}  // namespace

void NotifyHandler::OnEnable() {
  PlayerModel::PlayerCoin().onValueChange.AddListener(this, &NotifyHandler::OnCoinChange);
  PlayerModel::PlayerLeaf().onValueChange.AddListener(this, &NotifyHandler::OnGemChange);
  CheckAndShow();
}

void NotifyHandler::OnDisable() {
  PlayerModel::PlayerCoin().onValueChange.RemoveListeners(this);
  PlayerModel::PlayerLeaf().onValueChange.RemoveListeners(this);
}

void NotifyHandler::OnCoinChange(KRNumber) {
  CheckAndShow();
  // A purchase takes its coins first, and only then raises the next price.
  _isCheckDue = true;
}

void NotifyHandler::LateUpdate() {
  // Reading the flag also clears it, so several coin changes in one frame share a single late
  // check.
  if (std::exchange(_isCheckDue, false)) CheckAndShow();
}

void NotifyHandler::CheckAndShow() {
  // One affordable entry is enough, and an empty list leaves the dot off.
  notifyGo->SetActive(std::ranges::any_of(handles, IsShowNotification));
}

bool NotifyHandler::IsShowNotification(HandleNotifyType type) {
  switch (type) {
    case HandleNotifyType::UpgradeSpeed:
      return CanUpgradeFood();
    case HandleNotifyType::Evolve:
      return CanEvolve();
    case HandleNotifyType::GachaStone:
      return Purse::Gems().Covers(KRNumber(SUMMON_GEMS));
  }
  throw std::out_of_range("type");
}
