/*
 * Moves unusable entries out of the way one at a time, and stops the start when the failures point
 * to the key instead. The second check has to run before entries are read through the first, which
 * would move them.
 */
#include "framework/storage/damaged_entries.h"

#include <fmt/format.h>

#include "engine/runtime.h"
#include "framework/storage/local_storage_utils.h"
#include "platform/json/json_text.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/startup_error.h"

namespace {

constexpr int FEWEST_FOR_WRONG_KEY = 3;

void SetAside(std::string_view key, std::string_view problem) {
  PreferenceStore& prefs = Runtime::Host().prefs;
  const auto stored = prefs.Get(key);
  if (!stored) return;
  const std::string copyKey = fmt::format("{}{}", key, DAMAGED_SUFFIX);
  // The copy is written before the original goes, so the text is under one of the two keys
  // throughout.
  prefs.Set(copyKey, *stored);
  prefs.Delete(key);
  Log::Warning("The saved entry {} is damaged ({}) and was moved to {}", key, problem, copyKey);
}

bool Decrypts(std::string_view key) {
  try {
    LocalStorageUtils::FindString(key);
    return true;
  } catch (const StorageError&) {
    return false;
  }
}

}  // namespace

bool ReadOrSetAside(std::string_view key, const std::function<bool()>& read) {
  try {
    if (read()) return true;
    SetAside(key, "out of range");
  } catch (const StorageError& error) {
    SetAside(key, error.what());
  } catch (const JsonError& error) {
    SetAside(key, error.what());
  }
  return false;
}

void CheckStorageKey() {
  std::vector<std::string> keys = Runtime::Host().prefs.Keys();
  // Entries set aside earlier may not decrypt either, and would count towards a wrong key.
  std::erase_if(keys, [](const std::string& key) { return key.ends_with(DAMAGED_SUFFIX); });
  const auto unreadable = std::ranges::count_if(keys, std::not_fn(Decrypts));
  // With 3 unreadable, a store of 5 throws (6 > 5) but a store of 6 does not.
  if (unreadable < FEWEST_FOR_WRONG_KEY || unreadable * 2 <= std::ssize(keys)) return;
  throw StartupError(fmt::format(
      "the setting storageKey is the wrong key for the save in {}: {} of {} entries do not decrypt",
      Runtime::Host().dataDir.string(), unreadable, keys.size()));
}
