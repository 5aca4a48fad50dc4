/// What the nine kinds of record have in common.
#pragma once

#include <cstdint>
#include <string>

#include "quorix/attribution/attribution_values.h"
#include "quorix/logs/flex_log.h"

namespace quorix {

/// The header of every record: the device, the install and the player at the moment it was made.
struct BasicLog {
  /// Records are numbered, and `kind` is the class name under which this one is counted.
  explicit BasicLog(const std::string& kind);

  std::string uuid;
  std::string appVersion;
  std::string abTestingValue;
  std::string abTestingVariable;
  std::string accountId;
  std::string installVersion;
  std::string installDay;
  int retentionDay;
  std::string deviceId;
  std::string gameId;
  std::string gameName;
  std::string platform;
  int level;
  std::string sdkVersion = "2.3.0";
  std::int64_t clientCreateDate;
  int inAppCount;
  int adCount;
  int apiId;
  OptionalText advertisingId;
  std::string deviceOs;
  std::string deviceName;
  std::string deviceModel;
  int screenWidth;
  int screenHeight;
  float screenDpi;
  std::string deviceGpu;
  std::string deviceCpu;
  std::string language;
  // The fields of these two follow in the JSON as the header's own.
  AppsFlyerValues appsFlyer;
  AdjustValues adjust;
};

/// Base of the nine kinds of record. Making one already counts it, so make only what will be sent.
/// Any thread may do so.
class BaseQuorixLog : public BasicLog, public IFlexLog, public IDataLog {
 public:
  std::int64_t CreatedTime() const override { return clientCreateDate; }
  void WriteFields(Json& object) const override;

 protected:
  using BasicLog::BasicLog;
};

}  // namespace quorix
