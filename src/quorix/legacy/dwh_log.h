/// The logging calls of the SDK's first version: each makes one record and sends it. The forms
/// without a level take the highest that the player has passed.
#pragma once

#include "quorix/logs/q_ad_log.h"
#include "quorix/logs/q_level_log.h"
#include "quorix/logs/q_resource_log.h"
#include "quorix/utils/q_singleton.h"

namespace quorix {

// Declares the logging calls and leaves it to a subclass what becomes of a finished record. The
// public methods are not virtual: they build the record and hand it to the private Send, which
// DWHLog overrides. The text parameters are references, so a literal passed in makes a string that
// lives only until the end of the calling statement.
class ILog {
 public:
  using Text = const std::string&;

  virtual ~ILog() = default;

  void ActionLog(Text actionName);
  void AdsLog(AdType type, Text adWhere);
  void AdsLog(int level, AdType type, Text adWhere);
  void AdsLog(int level, AdType type, Text adWhere, Text precision, Text country, Text network,
              Text mediation, double revenue);
  void FunnelLog(Text funnelName, Text action, int priority);
  void FunnelLog(int level, Text funnelName, Text action, int priority);
  void InAppLog(int level, Text productId, double price, Text currencyCode, Text where,
                Text transactionId, Text purchaseToken);
  void LevelLog(int level, int seconds, int wave, Text difficulty, LevelStatus status);
  void LevelLog(int level, TimeSpan duration, int wave, Text difficulty, LevelStatus status);
  void PropertyLog(Text name, Text value, int priority);
  void PropertyLog(int level, Text name, Text value, int priority);
  void ResourceLog(FlowType flow, Text itemType, Text currency, Text itemId, std::int64_t amount);
  void ResourceLog(int level, FlowType flow, Text itemType, Text currency, Text itemId,
                   std::int64_t amount);
  void SessionLog(int seconds, Text gameMode);
  void SessionLog(TimeSpan time, Text gameMode);
  void SessionLog(int level, int seconds, Text gameMode);
  void SessionLog(int level, TimeSpan time, Text gameMode);

 private:
  // The record is a temporary that dies when the logging call's statement ends, so an override
  // must not keep a reference to it.
  virtual void Send(IFlexLog&& record) = 0;
};

// Hands each record on to its own Send and keeps no state of its own here.
class DWHLog : public ILog, public QSingleton<DWHLog> {
  void Send(IFlexLog&& record) override { record.Send(); }
};

using DwhLogCache = DWHLog;
using DwhSimplifyLog = DWHLog;

}  // namespace quorix
