/*
 * Every typed getter and setter here passes through text: setters format the value and hand it to
 * `SetString`, which encrypts it, and getters parse what `FindString` decrypts. The default is
 * returned only when `FindString` gives nothing. Text that does not parse throws instead, so
 * damage is not mistaken for a missing entry.
 */
#include "framework/storage/local_storage_utils.h"

#include <algorithm>

#include "engine/runtime.h"
#include "framework/numbers/decimal_text.h"
#include "framework/text/text_parsing.h"
#include "platform/json/json_record.h"
#include "platform/platform.h"

namespace {

// The type of the default picks the parser, so callers must pass it in the type they want back.
template <class Number>
Number GetNumber(std::string_view key, Number defaultValue) {
  auto text = LocalStorageUtils::FindString(key);
  if (!text) return defaultValue;
  // "1,5" reads as 1.5.
  std::ranges::replace(*text, ',', '.');
  try {
    return ParseNumber<Number>(*text);
  } catch (const std::invalid_argument& error) {
    // Callers that recover from damage catch `StorageError`, and would let the parser's own
    // exception through.
    throw StorageError(error.what());
  }
}

}  // namespace

bool LocalStorageUtils::HasKey(std::string_view key) { return Runtime::Host().prefs.Has(key); }

std::optional<std::string> LocalStorageUtils::FindString(std::string_view key) {
  const auto stored = Runtime::Host().prefs.Get(key);
  // An empty entry must not reach `Decrypt`, which could report it as damaged.
  if (!stored || stored->empty()) return std::nullopt;
  return EncryptUtils::Decrypt(*stored);
}

std::string LocalStorageUtils::GetString(std::string_view key, std::string_view defaultValue) {
  return FindString(key).value_or(std::string(defaultValue));
}

void LocalStorageUtils::SetString(std::string_view key, std::string_view value) {
  Runtime::Host().prefs.Set(key, EncryptUtils::Encrypt(value));
}

int LocalStorageUtils::GetInt(std::string_view key, int defaultValue) {
  return GetNumber(key, defaultValue);
}

// Both widths are stored as the same decimal text, so `GetLong` can read what `SetInt` wrote.
void LocalStorageUtils::SetInt(std::string_view key, int value) { SetLong(key, value); }

std::int64_t LocalStorageUtils::GetLong(std::string_view key, std::int64_t defaultValue) {
  return GetNumber(key, defaultValue);
}

void LocalStorageUtils::SetLong(std::string_view key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

bool LocalStorageUtils::GetBoolean(std::string_view key, bool defaultValue) {
  // The default travels as 1 or 0 through the same comparison; a stored 2 is false even when the
  // default is true.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void LocalStorageUtils::SetBoolean(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

float LocalStorageUtils::GetFloat(std::string_view key, float defaultValue) {
  return GetNumber(key, defaultValue);
}

void LocalStorageUtils::SetFloat(std::string_view key, float value) {
  SetString(key, DecimalText(value, FLOAT_DIGITS));
}

KRNumber LocalStorageUtils::GetKRNumber(std::string_view key, KRNumber defaultValue) {
  const auto text = FindString(key);
  if (!text) return defaultValue;
  // Malformed JSON and JSON that does not fit the fields both end as `StorageError`.
  try {
    KRNumber number;
    ReadJson(ParseJson(*text), number);
    return number;
  } catch (const JsonError& error) {
    throw StorageError(error.what());
  }
}

void LocalStorageUtils::SetKRNumber(std::string_view key, KRNumber value) {
  SetString(key, DumpJson(ToJson(value)));
}
