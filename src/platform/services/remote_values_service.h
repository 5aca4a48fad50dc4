/// The settings that the operators change without a release, as texts by key.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

/// How a fetch of the remote values ended.
struct RemoteFetch {
  /// Of the call itself.
  enum class Call { Completed, Canceled, Faulted };
  /// Of the service's latest attempt to reach its server.
  enum class Status { Success, Pending, Throttled, Failed };

  Call call = Call::Completed;
  Status status = Status::Success;
  std::int64_t fetchedAt = 0;       // Unix seconds
  std::int64_t throttledUntil = 0;  // Unix seconds
};

class RemoteValuesService {
 public:
  virtual ~RemoteValuesService() = default;

  /// Values fetched less than `cacheSeconds` ago are not fetched again. Any thread may call this,
  /// and the answer may come on any.
  virtual void Fetch(double cacheSeconds, std::function<void(RemoteFetch)> onDone) = 0;
  /// Makes the fetched values the current ones and returns them. Main thread only.
  virtual std::map<std::string, std::string> Activate() = 0;
};
