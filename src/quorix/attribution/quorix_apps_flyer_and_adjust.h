/// Starts the install-attribution service and keeps its newest record for the log headers, also
/// across runs. The values may be read from any thread.
#pragma once

#include "engine/scene/component.h"
#include "platform/services/attribution_service.h"
#include "quorix/attribution/attribution_values.h"

namespace quorix {

class QuorixAppsFlyerAndAdjust : public Component {
 public:
  static AdjustValues Adjust();
  static OptionalText AdjustID() { return Adjust().adjustID; }
  static OptionalText AdjustTrackerToken() { return Adjust().adjustTrackerToken; }
  static OptionalText AdjustNetwork() { return Adjust().adjustNetwork; }
  static OptionalText AdjustCampaign() { return Adjust().adjustCampaign; }
  static OptionalText AdjustAdGroup() { return Adjust().adjustAdGroup; }
  static OptionalText AdjustCreative() { return Adjust().adjustCreative; }
  static OptionalText AdjustCostType() { return Adjust().adjustCostType; }
  static OptionalText AdjustCostAmount() { return Adjust().adjustCostAmount; }
  static OptionalText AdjustCostCurrency() { return Adjust().adjustCostCurrency; }

  static AppsFlyerValues AppsFlyer() { return {}; }
  static OptionalText AppsflyerID() { return AppsFlyer().appsflyerId; }
  static OptionalText AppsflyerAdgroupID() { return AppsFlyer().appsflyerAdgroupID; }
  static OptionalText AppsflyerOrigCost() { return AppsFlyer().appsflyerOrigCost; }
  static OptionalText AppsflyerAfCostCurrency() { return AppsFlyer().appsflyerAfCostCurrency; }
  static bool AppsflyerIsFirstLaunch() { return AppsFlyer().appsflyerIsFirstLaunch; }
  static OptionalText AppsflyerCampaignID() { return AppsFlyer().appsflyerCampaignID; }
  static OptionalText AppsflyerAfCid() { return AppsFlyer().appsflyerAfCid; }
  static OptionalText AppsflyerMediaSource() { return AppsFlyer().appsflyerMediaSource; }
  static OptionalText AppsflyerAdvertisingID() { return AppsFlyer().appsflyerAdvertisingID; }
  static OptionalText AppsflyerAfStatus() { return AppsFlyer().appsflyerAfStatus; }
  static OptionalText AppsflyerCostCentsUsd() { return AppsFlyer().appsflyerCostCentsUsd; }
  static OptionalText AppsflyerAfCostValue() { return AppsFlyer().appsflyerAfCostValue; }
  static OptionalText AppsflyerAfCostModel() { return AppsFlyer().appsflyerAfCostModel; }
  static OptionalText AppsflyerAfAD() { return AppsFlyer().appsflyerAfAD; }
  static bool AppsflyerIsRetargeting() { return AppsFlyer().appsflyerIsRetargeting; }
  static OptionalText AppsflyerAdgroup() { return AppsFlyer().appsflyerAdgroup; }

  static void OnAttributionChanged(const Attribution& attribution);

 private:
  void Awake() override;

  /// Takes the values that the record has, and leaves the others as they are.
  static void UpdateConvrersionData(const std::string& conversionData);
  static void StartService();
};

// These two are part of the SDK's interface and do nothing.
class UUIDiOS : public Component {};
struct AdjustAttributionExtends : Attribution {};

struct QuorixSDKInit {
  /// Adds an object with the attribution component to a scene, which may still be under
  /// construction.
  static void AddAppsflyer(Node& sceneRoot);
};

}  // namespace quorix
