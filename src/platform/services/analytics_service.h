/// The analytics and crash-report service. Any thread may call it.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

class AnalyticsService {
 public:
  /// Whether the device has what the service needs.
  enum class Status { Available, Missing, Outdated };

  virtual ~AnalyticsService() = default;

  /// Repairs what it can, then answers on a worker thread.
  virtual void CheckDependencies(std::function<void(Status)> onChecked) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void EnableEventCollection() = 0;
  virtual void EnableCrashReports() = 0;

  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void AddCrashReportLine(const std::string& text) = 0;
  virtual void ReportException(const std::string& description) = 0;
};
