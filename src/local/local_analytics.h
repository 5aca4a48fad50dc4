#pragma once

#include "platform/services/analytics_service.h"

/// Analytics that go no further than the outbox.
class LocalAnalytics : public AnalyticsService {
 public:
  void CheckDependencies(std::function<void(Status)> onChecked) override;
  void SetUserId(const std::string& /*id*/) override {}
  void EnableEventCollection() override {}
  void EnableCrashReports() override {}

  /// An event without a name is refused.
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;
  void AddCrashReportLine(const std::string& text) override;
  void ReportException(const std::string& description) override;
};
