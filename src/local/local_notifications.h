#pragma once

#include "platform/services/notification_service.h"

/// Reminders that go no further than the outbox. The settings say whether they are permitted.
class LocalNotifications : public NotificationService {
 public:
  bool IsPermissionGranted() const override;
  void RequestPermission(const std::string& permission) override;

  void RegisterChannel(const NotificationChannel& channel) override;
  int Send(const Notification& notification, const std::string& channelId) override;
  void Cancel(int id) override;

 private:
  int _sentCount = 0;
};
