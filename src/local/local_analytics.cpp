/*
 * Turns analytics calls into outbox records: an event goes under "analytics" by its own name,
 * crash lines and exceptions go under "crashReports". Nothing is kept here between calls.
 */
#include "local/local_analytics.h"

#include "engine/runtime.h"
#include "local/local_answers.h"
#include "platform/json/json_record.h"
#include "platform/log.h"
#include "platform/platform.h"

void LocalAnalytics::CheckDependencies(std::function<void(Status)> onChecked) {
  // The callback runs on a pool thread, so it must not count on being on the main one.
  LocalAnswers::OnWorker([onChecked] { onChecked(Status::Available); });
}

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
  if (name.empty()) return Log::Warning("An analytics event without a name was refused");
  Json params = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // The visit hands over the value in its own type, so a number is not recorded as text. A
    // repeated parameter name overwrites the earlier value.
    params[parameter.name] =
        std::visit([](const auto& value) { return Json(value); }, parameter.value);
  }
  Runtime::Host().outbox.Append("analytics", name, params);
}

void LocalAnalytics::AddCrashReportLine(const std::string& text) {
  Runtime::Host().outbox.Append("crashReports", "line", {{"text", text}});
}

void LocalAnalytics::ReportException(const std::string& description) {
  Runtime::Host().outbox.Append("crashReports", "exception", {{"text", description}});
}
