/// A text file of the SDK, below "data" in the game's data folder and readable by its owner only.
/// A write that fails is logged and changes nothing; a read that fails yields nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "quorix/utils/json_util.h"

namespace quorix {

class QFile {
 public:
  explicit QFile(std::string fileName) : _fileName(std::move(fileName)) {}

  static void OnStart();
  static const std::filesystem::path& PersistentDataPath();

  /// Also makes the folders on the way.
  std::filesystem::path GetFilePath() const;

  /// A crash in the middle leaves the old content whole.
  void Save(std::string_view text) const;
  void Append(std::string_view text) const;
  std::optional<std::string> Load() const;
  void Delete() const;

  void SaveValue(const auto& value) const { Save(JsonUtil::ToJson(value)); }
  void AppendValue(const auto& value) const { Append(JsonUtil::ToJson(value)); }
  template <class T>
  std::optional<T> LoadValue() const {
    return JsonUtil::TryFromJson<T>(Load());
  }

 private:
  std::filesystem::path Path() const;

  std::string _fileName;
};

}  // namespace quorix
