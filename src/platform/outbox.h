/// outbox.jsonl in the data folder: one line for everything that the local services would have sent
/// off the device in this run. Any thread may append. Keys and purchase tokens do not belong here.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/json/json.h"

class Outbox {
 public:
  explicit Outbox(const std::filesystem::path& dataDir) : _path(dataDir / "outbox.jsonl") {}

  /// Starts the file anew. Until then lines wait in memory, so a refused start leaves it alone.
  void Begin();
  /// `params` is an object, or null for none.
  void Append(std::string_view service, std::string_view name, const Json& params);
  void Append(std::string_view service, std::string_view name);

 private:
  void WriteWaiting();

  std::filesystem::path _path;
  std::mutex _mutex;
  std::string _waiting;
  bool _begun = false;
};
