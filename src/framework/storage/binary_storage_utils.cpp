/*
 * Keeps each text as a CBOR string in a file of its own, named by the key. Both directions get
 * their path from one helper, which refuses a bad key before any file is touched.
 */
#include "framework/storage/binary_storage_utils.h"

#include "engine/runtime.h"
#include "framework/logging/kr_logger.h"
#include "framework/storage/encrypt_utils.h"
#include "platform/files.h"
#include "platform/json/json_text.h"
#include "platform/platform.h"

namespace {

std::filesystem::path LoggedPath(std::string_view key) {
  const std::filesystem::path name = key;
  // A key such as "a/b" differs from its last part "b", so it cannot lead out of the data folder.
  if (name.empty() || name != name.filename() || name == "." || name == "..") {
    throw StorageError("the key is no plain file name");
  }
  const std::filesystem::path path = Runtime::Host().dataDir / name;
  KRLogger::Log("Path: " + path.string());
  return path;
}

}  // namespace

void BinaryStorageUtils::SetString(std::string_view key, std::string_view data) {
  std::string bytes;
  Json::to_cbor(Json(data), bytes);
  WriteFileAtomically(LoggedPath(key), bytes);
}

std::string BinaryStorageUtils::GetString(std::string_view key, std::string_view defaultData) {
  const auto bytes = ReadFile(LoggedPath(key));
  // Only a file that could not be read gives the default.
  if (!bytes) return std::string(defaultData);
  try {
    return Json::from_cbor(*bytes).get<std::string>();
  } catch (const Json::exception&) {
    throw StorageError("the file holds no text");
  }
}
