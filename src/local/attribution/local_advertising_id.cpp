/*
 * Derives the id from the device's own, so nothing has to be stored.
 */
#include "local/attribution/local_advertising_id.h"

#include "engine/runtime.h"
#include "platform/platform.h"
#include "quorix/utils/guid.h"

std::optional<std::string> LocalAdvertisingId::AdvertisingId() {
  return quorix::Guid::Of("advertising " + Runtime::Host().device.uniqueId);
}
