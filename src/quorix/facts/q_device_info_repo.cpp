/*
 * Collects the app and device facts once per run, on the first Get, and serves later calls from
 * the same object. The device id alone goes through the data pool: ChooseDeviceId runs only when
 * none is stored, so the id stays the same even if the facts it came from change.
 */
#include "quorix/facts/q_device_info_repo.h"

#include <cctype>

#include "engine/drawing/screen.h"
#include "engine/runtime.h"
#include "platform/crypto/sha1.h"
#include "platform/platform.h"
#include "quorix/attribution/quorix_advertising_id.h"
#include "quorix/data/q_data_pool.h"

namespace quorix {

namespace {

constexpr const char* DEVICE_ID_KEY = "QDeviceInfoRepo_Device_Id";
constexpr std::size_t SHORTEST_ID = 4;

std::string Lower(std::string text) {
  // The cast to unsigned char matters, as std::tolower is undefined for other negative values than
  // EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Refuses ids under four characters and the word "unknown" in any letter case, so "abc" and
// "Unknown" both fail.
bool IsValidId(const std::string& id) { return id.size() >= SHORTEST_ID && Lower(id) != "unknown"; }

// The Android id comes first, then the advertising id, then the hash of the hardware facts. The
// platform is asked for the advertising id only when the Android id is unusable.
std::string ChooseDeviceId() {
  const Device& device = Runtime::Host().device;
  const std::string fingerprint =
      Sha1Hex(device.model + device.type + device.graphicsName + device.graphicsApi);
  if (IsValidId(device.androidId)) return device.androidId;
  const std::string advertisingId = QuorixAdvertisingId::AskPlatform().value_or("");
  if (IsValidId(advertisingId)) return advertisingId;
  return IsValidId(fingerprint) ? fingerprint : device.uniqueId;
}

}  // namespace

QDeviceInfoRepo::Facts::Facts() {
  const Settings::App& app = Runtime::Host().settings.app;
  const Device& device = Runtime::Host().device;
  packageName = Lower(app.id);
  gameName = Lower(app.name);
  appVersion = Lower(app.version);
  deviceName = Lower(device.name);
  deviceId = QDataPool::Instance().ComputeIfAbsent<std::string>(DEVICE_ID_KEY, ChooseDeviceId);
  deviceOs = Lower(device.operatingSystem);
  deviceModel = Lower(device.model);
  screenWidth = static_cast<int>(Screen::Width());
  screenHeight = static_cast<int>(Screen::Height());
  screenDpi = device.screenDpi;
  deviceGpu = Lower(device.graphicsName);
  deviceCpu = Lower(device.processor);
  language = device.language;
}

const QDeviceInfoRepo::Facts& QDeviceInfoRepo::Get() { return PerRun<Facts>(); }

}  // namespace quorix
