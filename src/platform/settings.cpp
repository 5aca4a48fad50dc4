/*
 * Reads settings.json into a Settings, patches it with overrides and refuses bad values. Both
 * public loaders end in Merge, which reads the file alone, applies the patch and reads the result
 * again. Each reading turns remote values to text, fills the struct and checks it, and a JsonError
 * on the way becomes a StartupError with the name of the source in front.
 */
#include "platform/settings.h"

#include "platform/crypto/aes.h"
#include "platform/json/json_record.h"

BOOST_DESCRIBE_ENUM(Settings::Local::Ads, Fill, None, Fail)
BOOST_DESCRIBE_ENUM(Settings::Local::Store, Ask, Unavailable)
BOOST_DESCRIBE_ENUM(Settings::Local::Consent, Required, NotRequired, Error)
BOOST_DESCRIBE_ENUM(Settings::Local::Review, Ok, Error)
BOOST_DESCRIBE_ENUM(Settings::Local::Notifications, Granted, Denied)

BOOST_DESCRIBE_STRUCT(Settings::App, (), (id, name, version))
BOOST_DESCRIBE_STRUCT(Settings::Urls, (),
                      (probe, eventLog, abGateway, privacyPolicy, netCheck, netCheckPersian,
                       netCheckChinese))
BOOST_DESCRIBE_STRUCT(Settings::Attribution, (),
                      (appToken, eventInterstitialShowToken, eventInterstitialDisplayedToken,
                       eventRewardedShowToken, eventRewardedDisplayedToken))
BOOST_DESCRIBE_STRUCT(Settings::Monetization, (),
                      (androidTestId, iOSTestId, androidUnitId, iOSUnitId, appOpenAdUnitId,
                       purchaseEventToken))
BOOST_DESCRIBE_STRUCT(Settings::Local, (),
                      (ads, store, consent, review, notifications, remoteConfig, remoteConfigDelay))
BOOST_DESCRIBE_STRUCT(Settings, (), (app, storageKey, urls, attribution, monetization, local))

namespace {

// Must run before ReadJson, because the struct holds these values as strings. The number 30
// becomes "30", while a string stays as it is and gains no quotes. A remoteConfig that is no
// object is left for ReadJson to judge.
void TurnRemoteValuesToText(Json& json) {
  const Json::json_pointer where("/local/remoteConfig");
  if (!json.contains(where) || !json[where].is_object()) return;
  for (Json& value : json[where]) {
    if (!value.is_string()) value = DumpJson(value);
  }
}

void Check(const Settings& settings) {
  if (!Aes128::KeyFromBase64(settings.storageKey)) {
    throw JsonError("expected 16 bytes as 24 Base64 characters", "storageKey");
  }
  ForEachField(settings.urls, [](const char* name, const std::string& url) {
    if (url.empty() || url.starts_with("http://") || url.starts_with("https://")) return;
    throw JsonError("expected an http or https address", name).InField("urls");
  });
  // The negated test refuses NaN too; a plain "< 0" is false for NaN and would let it through.
  if (!(settings.local.remoteConfigDelay >= 0)) {
    throw JsonError("must not be negative", "local.remoteConfigDelay");
  }
}

Settings Read(Json json, const std::string& source) {
  try {
    Settings settings;
    TurnRemoteValuesToText(json);
    ReadJson(json, settings);
    Check(settings);
    return settings;
  } catch (const JsonError& error) {
    throw StartupError(fmt::format("{}: {}", source, error.what()));
  }
}

Settings Merge(const std::filesystem::path& assetsDir, const Json& overrides,
               const std::string& overridesName) {
  const std::filesystem::path file = assetsDir / "settings.json";
  Json json = ParseJsonFile(file);
  Read(json, file.string());  // alone first, so that a fault is blamed on the right file
  // A JSON merge patch: objects merge field by field, other values replace the old ones, and null
  // removes a field. {"local": {"remoteConfigDelay": 2}} changes the delay and keeps the rest of
  // "local".
  json.merge_patch(overrides);
  return Read(std::move(json), overridesName);
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& assetsDir, const Json& overrides) {
  // A null patch would replace the whole document with null, while an empty object changes
  // nothing.
  return Merge(assetsDir, overrides.is_null() ? Json::object() : overrides, "settings");
}

Settings Settings::LoadWithFile(const std::filesystem::path& assetsDir,
                                const std::optional<std::filesystem::path>& overrideFile) {
  if (!overrideFile) return Load(assetsDir, Json());
  return Merge(assetsDir, ParseJsonFile(*overrideFile), overrideFile->string());
}
