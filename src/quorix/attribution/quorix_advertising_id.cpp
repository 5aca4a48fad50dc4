/*
 * Gets the advertising id from the platform, or else from the data pool, and publishes it for
 * other threads to read. `Value` has nothing until the first refresh.
 */
#include "quorix/attribution/quorix_advertising_id.h"

#include <mutex>

#include "engine/runtime.h"
#include "platform/platform.h"
#include "platform/services/advertising_id_service.h"
#include "quorix/data/q_data_pool.h"

namespace quorix {

namespace {

constexpr const char* ADVERTISING_ID_KEY = "quorix_analytics_advertising_id";

struct AdvertisingId {
  std::mutex mutex;
  OptionalText value;
};

void Refresh() {
  QDataPool& store = QDataPool::Instance();
  const std::string stored = store.GetOrDefault<std::string>(ADVERTISING_ID_KEY, "");
  // When the platform gives no id, the one saved by an earlier refresh stays in use.
  const std::string newest = QuorixAdvertisingId::AskPlatform().value_or(stored);
  store.Save(ADVERTISING_ID_KEY, newest);

  AdvertisingId& id = PerRun<AdvertisingId>();
  // Locked only for the assignment, so readers do not wait for the platform or the store.
  const std::lock_guard lock(id.mutex);
  id.value = newest;
}

}  // namespace

OptionalText QuorixAdvertisingId::Value() {
  AdvertisingId& id = PerRun<AdvertisingId>();
  const std::lock_guard lock(id.mutex);
  return id.value;
}

OptionalText QuorixAdvertisingId::AskPlatform() {
  const auto& service = Runtime::Host().services.advertisingId;
  try {
    return service ? service->AdvertisingId() : std::nullopt;
  } catch (const std::exception&) {
    // A service that throws counts as one without an id, so `Refresh` falls back on the saved one.
    return std::nullopt;
  }
}

Routine QuorixAdvertisingId::Init() {
  Refresh();
  // The value is already published when the frame is given up.
  co_await NextFrame();
}

}  // namespace quorix
