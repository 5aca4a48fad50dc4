/// The build settings of the two attribution services that the SDK knows.
#pragma once

#include <optional>
#include <string>

#include "platform/settings.h"

namespace quorix {

class QEvent;

/// The tokens of the attribution service, which come with the build settings.
struct QuorixAdjustSettings : Settings::Attribution {
  /// Nothing when the build has none.
  static std::optional<QuorixAdjustSettings> LoadInstance();

  /// For tools that edit the tokens: they call `OnValidate` after a change, which raises it.
  static QEvent& ValidateEvent();
  static void OnValidate();
};

/// The settings of the other attribution service, for games that use it.
struct AppsFlyerSettings {
  std::string devKey;
  std::string appID;
  bool getConversionData = false;
};

}  // namespace quorix
