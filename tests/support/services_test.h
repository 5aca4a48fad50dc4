#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/outside_services.h"
#include "platform/settings.h"
#include "support/scene_test.h"

/// The game's services over their local versions, in a scene that holds nothing else but the
/// overlays. A test changes `Local()` or `replaceServices` as it needs, and then calls `Start`.
class ServicesTest : public DriverTest {
 protected:
  ServicesTest();

  Settings::Local& Local() { return game.options.settings.local; }
  /// Both return once analytics, the remote values and the store have answered.
  void Start();
  void Restart(double secondsAway = 0);
  /// Starts the ad services and lets them load.
  void StartAds();
  /// Sits through the ad card that is up.
  void WatchAd();

  static float Gems();
  /// The names of this run's analytics events, and the parameters of those of one name.
  std::vector<std::string> Events() const;
  std::vector<Json> Events(std::string_view name) const;
  /// The publisher's records of one kind that wait to be sent, by their plain field names.
  static std::vector<Json> Records(std::string_view event);

  /// Runs before every start.
  std::function<void(OutsideServices&)> replaceServices = [](OutsideServices&) {};
};
