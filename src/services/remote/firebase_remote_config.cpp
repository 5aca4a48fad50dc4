/*
 * Fetches the remote settings and writes them over the defaults inherited from RemoteSettings.
 * InitRemoteConfig waits for the analytics start, LoadRemoteConfig requests the values, and
 * FetchComplete applies them on the main thread. Each of these paths ends in EndLoad, so code
 * waiting for OnLoaded goes on with the defaults when sync is off, the start failed or the fetch
 * brought nothing.
 */
#include "services/remote/firebase_remote_config.h"

#include <fmt/chrono.h>

#include <utility>

#include "engine/core/type_name.h"
#include "engine/runtime.h"
#include "framework/logging/kr_logger.h"
#include "framework/scheduling/execute_on_main_thread.h"
#include "platform/json/json_record.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/remote_values_service.h"
#include "services/analytics/firebase_utils.h"

// The names listed here are the remote keys that ForEachField visits. A new setting must be added
// to this list as well, or it never receives a remote value.
BOOST_DESCRIBE_STRUCT(RemoteSettings, (),
                      (enableRemoteSync, forceUpdateCfg, show_button_pause, inter_ad_show_at_level,
                       no_internet_popup_enable, show_app_review_at_level, adaptive_banner_enable,
                       time_delay_show_inter))

namespace {

RemoteValuesService& Service() { return *Runtime::Host().services.remoteValues; }

/// Throws `JsonError` for a text that is no such value.
template <class T>
T Parse(const std::string& text) {
  T value{};
  // A string setting is the raw text, without JSON quotes. An int is first parsed as a 64-bit JSON
  // number, so the text "60" becomes 60 and is then narrowed.
  if constexpr (std::same_as<T, std::string>) {
    value = text;
  } else if constexpr (std::same_as<T, int>) {
    value = static_cast<int>(Parse<std::int64_t>(text));
  } else {
    ReadJson(ParseJson(text), value);
  }
  // Applies only to types that have an IsUsable method. A value that parses but fails it is
  // rejected like malformed text.
  if constexpr (requires { value.IsUsable(); }) {
    if (!value.IsUsable()) throw JsonError("is empty or makes no sense");
  }
  return value;
}

std::string TimeText(std::int64_t unixSeconds) {
  // Always in UTC, whatever the device's time zone: 0 gives "1970-01-01 00:00:00 UTC".
  return fmt::format("{:%F %T} UTC", fmt::gmtime(static_cast<std::time_t>(unixSeconds)));
}

const char* CallText(RemoteFetch::Call call) {
  if (call == RemoteFetch::Call::Canceled) return "Fetch canceled.";
  if (call == RemoteFetch::Call::Faulted) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

}  // namespace

void FirebaseRemoteConfig::InitRemoteConfig() {
  _isLoaded = false;
  if (!enableRemoteSync) {
    EndLoad(false);
    return KRLogger::LogWarning("RemoteConfig sync is disabled!");
  }
  FirebaseUtils::WhenInitialized(
      [self = Ref(this)](bool isReady) { LoadRemoteConfig(self, isReady); });
}

// Skips both the enableRemoteSync test and the wait for analytics. It leaves _isLoaded set, so
// OnLoaded is not raised a second time.
void FirebaseRemoteConfig::ReloadRemoteConfig() { LoadRemoteConfig(this, true); }

void FirebaseRemoteConfig::LoadRemoteConfig(Ref<FirebaseRemoteConfig> self, bool isReady) {
  if (!isReady) {
    // The analytics callback may arrive on the worker thread, while EndLoad has to raise OnLoaded
    // on the main one.
    return ExecuteOnMainThread::RunOnMainThread().Enqueue([self] { self->EndLoad(false); });
  }
  Service().Fetch(0, [self](RemoteFetch fetch) {
    ExecuteOnMainThread::RunOnMainThread().Enqueue([self, fetch] { self->FetchComplete(fetch); });
  });
}

void FirebaseRemoteConfig::FetchComplete(const RemoteFetch& fetch) {
  Log::Info("{}", CallText(fetch.call));
  switch (fetch.status) {
    case RemoteFetch::Status::Pending:
      Log::Info("Latest Fetch call still pending.");
      break;
    case RemoteFetch::Status::Throttled:
      Log::Info("Fetch throttled until {}", TimeText(fetch.throttledUntil));
      break;
    case RemoteFetch::Status::Failed:
      Log::Info("Fetch failed for unknown reason");
      break;
    case RemoteFetch::Status::Success:
      // Applied before the EndLoad below, so OnLoaded's listeners already see the new values.
      UpdateKeysFromRemote(Service().Activate());
      Log::Info("Remote data loaded and ready (last fetch time {}).", TimeText(fetch.fetchedAt));
      break;
  }
  EndLoad(fetch.status == RemoteFetch::Status::Success);
}

void FirebaseRemoteConfig::UpdateKeysFromRemote(const std::map<std::string, std::string>& values) {
  ForEachField<RemoteSettings>(*this, [&]<class Field>(const char* key, Field& field) {
    const auto value = values.find(key);
    // A key the server does not send keeps its current value, which is the default or that of an
    // earlier fetch.
    if (value == values.end()) return;
    try {
      // Assigned only after Parse has returned, so a bad text leaves the field as it was, and the
      // remaining keys are still read.
      field = Parse<Field>(value->second);
    } catch (const JsonError& error) {
      Log::Error("Remote value {}: {}", key, error.what());
    }
  });
}

void FirebaseRemoteConfig::EndLoad(bool /*isNew*/) {
  // The flag is set before the dispatch: listeners find IsLoaded true, and an EndLoad called from
  // one of them does not raise the signal again.
  if (!std::exchange(_isLoaded, true)) OnLoaded.Dispatch();
}

std::vector<std::string> FirebaseRemoteConfig::GetAllFields() const {
  std::vector<std::string> keys;
  ForEachField<const RemoteSettings>(*this, [&](const char* key, auto&) { keys.push_back(key); });
  return keys;
}

void FirebaseRemoteConfig::CheckGetField(std::string_view key) const {
  Log::Error("Name of {}", key);
  ForEachField<const RemoteSettings>(*this, [&]<class Field>(const char* name, const Field&) {
    // Compares the characters, as key is a string_view. An unknown key gets only the first log
    // line.
    if (name == key) Log::Error("Type of {} - {}", key, TypeName<Field>());
  });
}
