/// The build settings of assets/settings.json. To add one, add its field here and to the field
/// list in settings.cpp.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/json/json.h"

struct Settings {
  struct App {
    std::string id;
    std::string name;
    std::string version;
  };

  /// An empty address means that no request is made.
  struct Urls {
    std::string probe;
    std::string eventLog;
    std::string abGateway;
    std::string privacyPolicy;
    // Pages of the publisher SDK's own network check, by the device's language.
    std::string netCheck;
    std::string netCheckPersian;
    std::string netCheckChinese;
  };

  /// The game's tokens at the install-attribution service.
  struct Attribution {
    std::string appToken;
    std::string eventInterstitialShowToken;
    std::string eventInterstitialDisplayedToken;
    std::string eventRewardedShowToken;
    std::string eventRewardedDisplayedToken;
  };

  /// How the ad and attribution services know this game.
  struct Monetization {
    std::string androidTestId;
    std::string iOSTestId;
    std::string androidUnitId;
    std::string iOSUnitId;
    std::string appOpenAdUnitId;
    std::string purchaseEventToken;
  };

  /// How the local versions of the outside services answer.
  struct Local {
    enum class Ads { Fill, None, Fail };
    enum class Store { Ask, Unavailable };
    enum class Consent { Required, NotRequired, Error };
    enum class Review { Ok, Error };
    enum class Notifications { Granted, Denied };

    Ads ads = Ads::Fill;
    Store store = Store::Ask;
    Consent consent = Consent::Required;
    Review review = Review::Ok;
    Notifications notifications = Notifications::Granted;
    /// A value that is no text in the file is held as its JSON: "true", "30".
    std::map<std::string, std::string> remoteConfig;
    double remoteConfigDelay = 0;  // seconds
  };

  App app;
  std::string storageKey;  // Base64 of 16 bytes; never log it
  Urls urls;
  std::optional<Attribution> attribution;  // without it that service is not started
  Monetization monetization;
  Local local;

  /// Reads settings.json in `assetsDir` and merges `overrides` (an object, or null) over it. Throws
  /// `StartupError` naming the file and the field.
  static Settings Load(const std::filesystem::path& assetsDir, const Json& overrides);
  static Settings LoadWithFile(const std::filesystem::path& assetsDir,
                               const std::optional<std::filesystem::path>& overrideFile);
};
