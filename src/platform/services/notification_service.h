/// The device's reminders, which it shows also while the game is closed. Main thread only.
#pragma once

#include <chrono>
#include <string>

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  std::string text;
  /// On the player's wall clock.
  std::chrono::local_time<std::chrono::milliseconds> fireTime;
  std::chrono::hours repeatInterval;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual bool IsPermissionGranted() const = 0;
  /// Asks the player, whose answer shows later in `IsPermissionGranted`.
  virtual void RequestPermission(const std::string& permission) = 0;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Gives an id that is still good in later runs.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  virtual void Cancel(int id) = 0;
};
