/*
 * Writes each notification call to the outbox and schedules nothing. A request for permission
 * changes no state either: the setting alone decides what IsPermissionGranted answers.
 */
#include "local/local_notifications.h"

#include "engine/runtime.h"
#include "framework/time/date_time.h"
#include "platform/json/json_text.h"
#include "platform/platform.h"

namespace {

// An id begins with the time, so that it differs from those of earlier runs.
constexpr int ID_SECONDS = 10'000'000;
// The largest time part is 9,999,999 * 100 = 999,999,900, which leaves room in an int for the
// count.
constexpr int IDS_PER_SECOND = 100;

void Record(std::string_view name, const Json& params) {
  Runtime::Host().outbox.Append("notifications", name, params);
}

}  // namespace

bool LocalNotifications::IsPermissionGranted() const {
  return Runtime::Host().settings.local.notifications == Settings::Local::Notifications::Granted;
}

void LocalNotifications::RequestPermission(const std::string& permission) {
  Record("requestPermission", {{"permission", permission}});
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  Record("registerChannel",
         {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
  const auto second = static_cast<int>(GameExtension::TotalSeconds(UtcNow()) % ID_SECONDS);
  // With 1,700,000,123 total seconds the remainder is 123, so the first id is 123 * 100 + 1 =
  // 12301. The count is not reset with the second, so ids keep rising within a run until the
  // remainder wraps, after about 116 days' worth of seconds.
  const int id = second * IDS_PER_SECOND + ++_sentCount;
  const std::string fireTime = GameExtension::ConvertSecondToTime(
      GameUtils::DateTimeToTimeStamp(notification.fireTime), "%Y-%m-%d %H:%M");
  Record("send", {{"id", id},
                  {"channel", channelId},
                  {"text", notification.text},
                  {"fireTime", fireTime},
                  {"repeatHours", notification.repeatInterval.count()}});
  return id;
}

void LocalNotifications::Cancel(int id) { Record("cancel", {{"id", id}}); }
