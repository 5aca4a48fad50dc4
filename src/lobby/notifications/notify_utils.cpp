/*
 * Schedules the notifications that call the player back: a weekend set, a morning one and a
 * come-back reminder. Start asks for permission if needed, and a routine then waits for the grant,
 * up to a timeout, before anything is sent. Stored keys keep the first two from being sent twice,
 * while the reminder is replaced on each run and so counts from the latest one.
 */
#include "lobby/notifications/notify_utils.h"

#include <array>

#include "engine/core/time.h"
#include "engine/runtime.h"
#include "framework/extensions/list_extensions.h"
#include "framework/storage/local_storage_utils.h"
#include "framework/time/date_time.h"
#include "model/player/game_settings_model.h"
#include "platform/platform.h"
#include "platform/services/notification_service.h"

namespace {

using namespace std::chrono;

constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";

constexpr int WEEKEND_DAYS = 2;
constexpr std::array WEEKEND_HOURS{8h, 12h, 19h};
constexpr hours MORNING_HOUR = 7h;
constexpr std::array COME_BACK_DELAYS{6h, 12h, 24h, 48h};

constexpr const char* REWARDS_TEXT = "Hurry up! All attractive rewards are 100% for you";
constexpr const char* MORNING_TEXT = "Daily Login Reward available! Come get it now!";
constexpr std::array COME_BACK_TEXTS{
    REWARDS_TEXT,
    "While you were away, there were many new gameplay mechanics. Come back and experience with "
    "us!"};

NotificationService& Service() { return *Runtime::Host().services.notifications; }

// Each weekend slot has its own channel: Sunday at 19:00 is day 1 and hour index 2, which ends the
// name in "_1_2". Registering and sending both call this, so that their names agree.
std::string WeekendChannel(int day, std::size_t hourIndex) {
  return fmt::format("{}_{}_{}", NotifyUtils::WEEK_END, day, hourIndex);
}

void RegisterChannels() {
  const auto add = [](const std::string& id) { Service().RegisterChannel({id, id, id}); };
  add(NotifyUtils::LOGOUT_GAME);
  add(NotifyUtils::WEEK_DAY);
  for (int day = 0; day < WEEKEND_DAYS; ++day) {
    for (std::size_t hour = 0; hour < WEEKEND_HOURS.size(); ++hour) add(WeekendChannel(day, hour));
  }
}

}  // namespace

void NotifyUtils::Start() {
  BooleanVar& hasAsked = GameSettingsModel::Instance().userAcceptNotification;
  if (!hasAsked.Value() && !Service().IsPermissionGranted()) {
    // Stored before the request, so a player who declines is not asked again at the next start.
    hasAsked.SetValue(true);
    Service().RequestPermission(PERMISSION);
  }
  StartRoutine(ScheduleWhenPermitted());
}

Routine NotifyUtils::ScheduleWhenPermitted() {
  float timeLeft = timeOutRequestPermission;
  // A permission that is already granted skips the wait altogether.
  while (timeLeft > 0 && !Service().IsPermissionGranted()) {
    co_await NextFrame();
    timeLeft -= Time::Delta();
  }
  // The channels are registered even when permission is still missing; only the sending depends on
  // it.
  RegisterChannels();
  if (!Service().IsPermissionGranted()) co_return;
  WeekendNotification();
  WeekdayNotification();
  RegisterLogoutNotification();
}

void NotifyUtils::WeekendNotification() {
  if (LocalStorageUtils::HasKey(WEEK_END_NOTIFICATION)) return;
  const local_days today = StartOfDay(LocalNow());
  // The difference of two weekdays runs from 0 to 6 days forward: Wednesday gives 3, Saturday 0
  // and Sunday 6.
  const local_days saturday = today + (Saturday - weekday(today));
  for (int day = 0; day < WEEKEND_DAYS; ++day) {
    for (std::size_t hour = 0; hour < WEEKEND_HOURS.size(); ++hour) {
      const LocalTime fireTime = saturday + days(day) + WEEKEND_HOURS[hour];
      Service().Send({REWARDS_TEXT, fireTime, weeks(1)}, WeekendChannel(day, hour));
    }
  }
  LocalStorageUtils::SetInt(WEEK_END_NOTIFICATION, 1);
}

void NotifyUtils::WeekdayNotification() {
  if (LocalStorageUtils::HasKey(WEEK_DAY_NOTIFICATION)) return;
  // The first one is due tomorrow at 7:00, whatever the hour is now.
  Service().Send({MORNING_TEXT, StartOfDay(LocalNow()) + days(1) + MORNING_HOUR, days(1)},
                 WEEK_DAY);
  LocalStorageUtils::SetInt(WEEK_DAY_NOTIFICATION, 1);
}

void NotifyUtils::RegisterLogoutNotification() {
  constexpr int NONE = -1;
  IntVar scheduledId(LOGOUT_GAME, NONE);
  // The stored id belongs to the reminder of an earlier run. Without the cancel, reminders would
  // pile up with every start.
  if (scheduledId.Value() != NONE) Service().Cancel(scheduledId.Value());

  // The delay counts from now: a start at 20:00 with the 6-hour delay fires at 2:00 the next day.
  const LocalTime fireTime = LocalNow() + GameExtension::GetRandom(COME_BACK_DELAYS);
  const char* text = GameExtension::GetRandom(COME_BACK_TEXTS);
  scheduledId.SetValue(Service().Send({text, fireTime, days(1)}, LOGOUT_GAME));
}
