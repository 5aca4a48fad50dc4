#pragma once

#include "engine/scene/component.h"
#include "quorix/attribution/attribution_values.h"

struct Attribution;

namespace quorix {

/// Starts the install-attribution service and keeps its newest record for the log headers, also
/// across runs. The values may be read from any thread.
class QuorixAppsFlyerAndAdjust : public Component {
 public:
  static AdjustValues Adjust();
  static AppsFlyerValues AppsFlyer() { return {}; }

  static void OnAttributionChanged(const Attribution& attribution);

 private:
  void Awake() override;

  /// Takes the values that the record has, and leaves the others as they are.
  static void UpdateConvrersionData(const std::string& conversionData);
  static void StartService();
};

struct QuorixSDKInit {
  /// Adds an object with the attribution component to a scene, which may still be under
  /// construction.
  static void AddAppsflyer(Node& sceneRoot);
};

}  // namespace quorix
