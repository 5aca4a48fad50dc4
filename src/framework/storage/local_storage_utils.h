/// The only way into the save. A value is stored the moment it is set, as encrypted text under a
/// plain key; a missing or empty entry reads as the caller's default.
///
/// Reading a damaged entry throws `StorageError` and leaves it as it is. Game state should
/// therefore be a `SettingVar` or a saved record, which both recover from that.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/numbers/kr_number.h"
#include "framework/storage/encrypt_utils.h"

class LocalStorageUtils {
 public:
  static bool HasKey(std::string_view key);

  /// Nothing when the entry is missing or empty.
  static std::optional<std::string> FindString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);

  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);

  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
  static void SetLong(std::string_view key, std::int64_t value);

  /// True only for a stored 1.
  static bool GetBoolean(std::string_view key, bool defaultValue = false);
  static void SetBoolean(std::string_view key, bool value);

  /// Reads a dot or a comma as the decimal mark; writes a dot and seven significant digits.
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static void SetFloat(std::string_view key, float value);

  static KRNumber GetKRNumber(std::string_view key, KRNumber defaultValue = {});
  static void SetKRNumber(std::string_view key, KRNumber value);

  static std::string GetDeviceID() { return GetString(DEVICE_ID_KEY); }
  static void SetDeviceID(std::string_view id) { SetString(DEVICE_ID_KEY, id); }
  static std::string GetUsername() { return GetString(USERNAME_KEY); }
  static void SetUsername(std::string_view name) { SetString(USERNAME_KEY, name); }
  static std::string GetPassword() { return GetString(PASSWORD_KEY); }
  static void SetPassword(std::string_view password) { SetString(PASSWORD_KEY, password); }

 private:
  static constexpr std::string_view DEVICE_ID_KEY = "dv";
  static constexpr std::string_view USERNAME_KEY = "u";
  static constexpr std::string_view PASSWORD_KEY = "p";
};
