/*
 * Answers questions about the app and the device from the host's settings, and makes random
 * identifiers. A stored id is created by the first request that finds none, and later requests
 * read it back from local storage. Ids and random strings take their characters through one helper
 * with a per-run random source.
 */
#include "framework/device/device_facts.h"

#include <string_view>

#include "engine/core/random.h"
#include "engine/drawing/screenshot.h"
#include "engine/runtime.h"
#include "framework/logging/kr_logger.h"
#include "framework/storage/local_storage_utils.h"
#include "platform/platform.h"

namespace {

constexpr std::string_view ID_PATTERN = "xxxxxxxx-xxxx-xxxx-xxxx-00000000xxxx";
constexpr std::string_view ID_DIGITS = "0123456789ABCDE";  // ids never hold an F
constexpr std::string_view LETTERS_AND_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

struct IdRandom : RandomSource {
  IdRandom() : RandomSource(Random::Bits()) {}
};

// The index must stay below the alphabet's size, so this relies on the range excluding its upper
// end.
char Draw(std::string_view alphabet) {
  return alphabet[PerRun<IdRandom>().Range(0, static_cast<int>(alphabet.size()))];
}

}  // namespace

std::string GameUtils::GetVersion() { return Runtime::Host().settings.app.version; }

std::string GameUtils::GetBundleId() { return Runtime::Host().settings.app.id; }

std::string GameUtils::GetDeviceId() {
  return IsWeb() ? GetStoredDeviceId() : Runtime::Host().device.uniqueId;
}

std::string GameUtils::GetStoredDeviceId() {
  std::string id = LocalStorageUtils::GetDeviceID();
  if (id.empty()) {
    id = CreateID();
    LocalStorageUtils::SetDeviceID(id);
  }
  KRLogger::Log("device id: " + id);
  return id;
}

Bitmap GameUtils::TakeScreenShot() { return TakeScreenshot(); }

std::string GameUtils::CreateID() {
  std::string id(ID_PATTERN);
  // Dashes and zeros in the pattern are left as they are, so only the places marked x vary.
  for (char& place : id) {
    if (place == 'x') place = Draw(ID_DIGITS);
  }
  return id;
}

std::string GameUtils::RandomString(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += Draw(LETTERS_AND_DIGITS);
  return text;
}
