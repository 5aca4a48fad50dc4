/// The reminders that the device shows while the game is closed: at weekends, every morning, and
/// some hours after the last start. The permission is asked for once per installation.
#pragma once

#include "framework/singletons/mono_singleton.h"

class NotifyUtils : public MonoSingleton<NotifyUtils> {
 public:
  // Keys of the save. The last is a channel too.
  static constexpr const char* WEEK_END_NOTIFICATION = "weekend_notification";
  static constexpr const char* WEEK_DAY_NOTIFICATION = "weekday_notification";
  static constexpr const char* LOGOUT_GAME = "logout_game";
  // A channel, and the stem of six.
  static constexpr const char* WEEK_DAY = "weekday";
  static constexpr const char* WEEK_END = "weekend";

  float timeOutRequestPermission = 60;  // seconds of scaled time

  /// These two schedule once per installation.
  static void WeekendNotification();
  static void WeekdayNotification();
  /// Replaces the reminder of the last start.
  static void RegisterLogoutNotification();

 private:
  void Start() override;

  Routine ScheduleWhenPermitted();
};
