/*
 * Feeds install-attribution data into one set of values per run, guarded by a mutex. Awake first
 * replays the JSON record stored by an earlier run and then starts the service. A later callback
 * stores its new record and sends it through the same parser, so stored and fresh data take one
 * path. Readers get a copy of the whole set, made under the lock.
 */
#include "quorix/attribution/quorix_apps_flyer_and_adjust.h"

#include <mutex>

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "quorix/attribution/attribution_settings.h"
#include "quorix/data/q_data_pool.h"

// ForEachField hands these names on as the JSON keys, so they must match the keys in RECORD_KEYS.
// A name changed here alone would still be stored but no longer read back.
BOOST_DESCRIBE_STRUCT(Attribution, (),
                      (trackerToken, network, campaign, adgroup, creative, costType, costAmount,
                       costCurrency))

namespace quorix {

namespace {

constexpr const char* CONVERSION_DATA_KEY = "quorix_analytics_adjust_conversion_data";

constexpr std::pair<const char*, OptionalText AdjustValues::*> RECORD_KEYS[] = {
    {"trackerToken", &AdjustValues::adjustTrackerToken},
    {"network", &AdjustValues::adjustNetwork},
    {"campaign", &AdjustValues::adjustCampaign},
    {"adgroup", &AdjustValues::adjustAdGroup},
    {"creative", &AdjustValues::adjustCreative},
    {"costType", &AdjustValues::adjustCostType},
    {"costAmount", &AdjustValues::adjustCostAmount},
    {"costCurrency", &AdjustValues::adjustCostCurrency}};

struct Attributed {
  std::mutex mutex;
  AdjustValues values;
};

void SetValue(OptionalText AdjustValues::*field, OptionalText text) {
  Attributed& attributed = PerRun<Attributed>();
  const std::lock_guard lock(attributed.mutex);
  attributed.values.*field = std::move(text);
}

}  // namespace

AdjustValues QuorixAppsFlyerAndAdjust::Adjust() {
  Attributed& attributed = PerRun<Attributed>();
  const std::lock_guard lock(attributed.mutex);
  return attributed.values;
}

void QuorixAppsFlyerAndAdjust::OnAttributionChanged(const Attribution& attribution) {
  Json record = Json::object();
  ForEachField(attribution, [&](const char* key, const auto& value) {
    // An unset field gets no key, so UpdateConvrersionData keeps its earlier value for this run,
    // while the stored record holds the new keys only.
    if (value) record[key] = ToJson(value);
  });
  const std::string conversionData = DumpJson(record);
  Log::Info("------conversionData : {}", conversionData);
  QDataPool::Instance().Save(CONVERSION_DATA_KEY, conversionData);
  UpdateConvrersionData(conversionData);
}

void QuorixAppsFlyerAndAdjust::Awake() {
  Scenes::Keep(GetNode());
  // Comes before StartService, so that the stored record cannot overwrite a newer one that the
  // service delivers.
  UpdateConvrersionData(QDataPool::Instance().GetOrSet<std::string>(CONVERSION_DATA_KEY, ""));
  StartService();
}

void QuorixAppsFlyerAndAdjust::UpdateConvrersionData(const std::string& conversionData) {
  const std::optional<Json> record = JsonUtil::TryFromJson<Json>(conversionData);
  // Text that does not parse leaves the present values alone.
  if (!record) return;
  for (const auto& [key, field] : RECORD_KEYS) {
    const auto value = record->find(key);
    if (value == record->end()) continue;
    // A text is taken without its quotes; any other kind keeps its JSON spelling, so a costAmount
    // of 1.5 becomes the text "1.5".
    SetValue(field, value->is_string() ? value->get<std::string>() : DumpJson(*value));
  }
}

void QuorixAppsFlyerAndAdjust::StartService() {
  const std::optional<QuorixAdjustSettings> settings = QuorixAdjustSettings::LoadInstance();
  const auto& service = Runtime::Host().services.attribution;
  // Without settings or a service nothing starts, and the values loaded by Awake stay in use.
  if (!settings || !service) return;
  service->Start({.appToken = settings->appToken,
                  .environment = AttributionConfig::Environment::Production,
                  .allowSuppressLogLevel = true,
                  .logLevel = AttributionConfig::LogLevel::Suppress,
                  .sendInBackground = true,
                  .onAttributionChanged = OnAttributionChanged,
                  .callbackObject = "Adjust"});
  // The id is not part of the stored record, so each run asks the started service for it.
  SetValue(&AdjustValues::adjustID, service->DeviceId());
}

void QuorixSDKInit::AddAppsflyer(Node& sceneRoot) {
  sceneRoot.AddChild("QuorixAppsFlyer").Add<QuorixAppsFlyerAndAdjust>();
}

}  // namespace quorix
