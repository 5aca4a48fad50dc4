/// What the log header says about where an install came from.
#pragma once

#include <optional>
#include <string>

namespace quorix {

/// A text that the logs carry as null until it is known.
using OptionalText = std::optional<std::string>;

/// The log header's values of the attribution service that this game does not use: always unset.
struct AppsFlyerValues {
  OptionalText appsflyerId;
  OptionalText appsflyerAdgroupID;
  OptionalText appsflyerOrigCost;
  OptionalText appsflyerAfCostCurrency;
  bool appsflyerIsFirstLaunch = false;
  OptionalText appsflyerCampaignID;
  OptionalText appsflyerAfCid;
  OptionalText appsflyerMediaSource;
  OptionalText appsflyerAdvertisingID;
  OptionalText appsflyerAfStatus;
  OptionalText appsflyerCostCentsUsd;
  OptionalText appsflyerAfCostValue;
  OptionalText appsflyerAfCostModel;
  OptionalText appsflyerAfAD;
  bool appsflyerIsRetargeting = false;
  OptionalText appsflyerAdgroup;
};

/// The log header's values of the attribution service in use.
struct AdjustValues {
  OptionalText adjustID;
  OptionalText adjustTrackerToken;
  OptionalText adjustNetwork;
  OptionalText adjustCampaign;
  OptionalText adjustAdGroup;
  OptionalText adjustCreative;
  OptionalText adjustCostType;
  OptionalText adjustCostAmount;
  OptionalText adjustCostCurrency;
};

}  // namespace quorix
