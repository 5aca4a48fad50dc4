/// Loading and saving a record, as the JSON of its described fields under one key. Include this in
/// .cpp files only.
///
///     if (!LoadRecord(KEY, *this, &Garden::IsValid)) PlantFirstSeeds();
///     SaveRecord(KEY, *this);
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "framework/storage/damaged_entries.h"
#include "framework/storage/local_storage_utils.h"
#include "platform/json/json_record.h"

/// Reads the stored fields over `record`; those that are missing keep their values. The result is
/// false, and `record` as it was, when nothing is stored or the entry is damaged: undecodable,
/// malformed, or refused by `isValid(record)`. A damaged entry is set aside.
template <class Record, class IsValid>
bool LoadRecord(std::string_view key, Record& record, IsValid isValid) {
  if (!LocalStorageUtils::HasKey(key)) return false;

  const Json initial = ToJson(record);
  std::optional<std::string> text;
  const bool isSound = ReadOrSetAside(key, [&]() -> bool {
    text = LocalStorageUtils::FindString(key);
    if (!text) return true;
    ReadJson(ParseJson(*text), record);
    return std::invoke(isValid, std::as_const(record));
  });
  if (!isSound) ReadJson(initial, record);
  return isSound && text;
}

template <class Record>
bool LoadRecord(std::string_view key, Record& record) {
  return LoadRecord(key, record, [](const Record&) { return true; });
}

template <class Record>
void SaveRecord(std::string_view key, const Record& record) {
  LocalStorageUtils::SetString(key, DumpJson(ToJson(record)));
}
