/*
 * Turns each call into a record of the matching type and passes it to Send, which the subclass
 * supplies. The shorter overloads only fill in what is missing, the player's level or a TimeSpan
 * made from seconds, and pass on to a fuller form, so that each call builds just one record. The
 * level is looked up at the moment of the call.
 */
#include "quorix/legacy/dwh_log.h"

#include "quorix/facts/q_player_info_repo.h"
#include "quorix/logs/q_action_log.h"
#include "quorix/logs/q_funnel_log.h"
#include "quorix/logs/q_in_app_log.h"
#include "quorix/logs/q_property_log.h"
#include "quorix/logs/q_session_log.h"

namespace quorix {

void ILog::ActionLog(Text actionName) { Send(QActionLog(actionName)); }

void ILog::AdsLog(AdType type, Text adWhere) {
  AdsLog(QPlayerInfoRepo::MaxPassedLevel(), type, adWhere);
}

// Leaves out the revenue and network details, which the longer form carries.
void ILog::AdsLog(int level, AdType type, Text adWhere) { Send(QAdLog(type, adWhere, level)); }

void ILog::AdsLog(int level, AdType type, Text adWhere, Text precision, Text country, Text network,
                  Text mediation, double revenue) {
  Send(QAdLog(type, adWhere, precision, country, network, mediation, level, revenue));
}

void ILog::FunnelLog(Text funnelName, Text action, int priority) {
  FunnelLog(QPlayerInfoRepo::MaxPassedLevel(), funnelName, action, priority);
}

void ILog::FunnelLog(int level, Text funnelName, Text action, int priority) {
  // Priority comes before level here, and both are ints, so a swap would compile unnoticed.
  Send(QFunnelLog(funnelName, action, priority, level));
}

// There is no form without a level, so the caller must supply one.
void ILog::InAppLog(int level, Text productId, double price, Text currencyCode, Text where,
                    Text transactionId, Text purchaseToken) {
  Send(QInAppLog(productId, price, currencyCode, where, transactionId, purchaseToken, level));
}

void ILog::LevelLog(int level, int seconds, int wave, Text difficulty, LevelStatus status) {
  // The TimeSpan picks the other overload; passing the plain int would call this one again without
  // end.
  LevelLog(level, TimeSpan(seconds), wave, difficulty, status);
}

void ILog::LevelLog(int level, TimeSpan duration, int wave, Text difficulty, LevelStatus status) {
  Send(QLevelLog(level, difficulty, status, duration, wave));
}

void ILog::PropertyLog(Text name, Text value, int priority) {
  PropertyLog(QPlayerInfoRepo::MaxPassedLevel(), name, value, priority);
}

void ILog::PropertyLog(int level, Text name, Text value, int priority) {
  Send(QPropertyLog(name, value, priority, level));
}

void ILog::ResourceLog(FlowType flow, Text itemType, Text currency, Text itemId,
                       std::int64_t amount) {
  ResourceLog(QPlayerInfoRepo::MaxPassedLevel(), flow, itemType, currency, itemId, amount);
}

void ILog::ResourceLog(int level, FlowType flow, Text itemType, Text currency, Text itemId,
                       std::int64_t amount) {
  Send(QResourceLog(flow, itemType, currency, itemId, amount, level));
}

// Goes in two steps: the seconds become a TimeSpan, then the next form adds the level.
void ILog::SessionLog(int seconds, Text gameMode) { SessionLog(TimeSpan(seconds), gameMode); }

void ILog::SessionLog(TimeSpan time, Text gameMode) {
  SessionLog(QPlayerInfoRepo::MaxPassedLevel(), time, gameMode);
}

void ILog::SessionLog(int level, int seconds, Text gameMode) {
  SessionLog(level, TimeSpan(seconds), gameMode);
}

void ILog::SessionLog(int level, TimeSpan time, Text gameMode) {
  Send(QSessionLog(gameMode, time, level));
}

}  // namespace quorix
