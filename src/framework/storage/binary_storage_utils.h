/// A second store beside the save: one unencrypted file per key in the data folder. A key must be a
/// plain file name; any other, and a damaged file, throw `StorageError`.
#pragma once

#include <string>
#include <string_view>

class BinaryStorageUtils {
 public:
  static void SetString(std::string_view key, std::string_view data);
  static std::string GetString(std::string_view key, std::string_view defaultData = "");
};
