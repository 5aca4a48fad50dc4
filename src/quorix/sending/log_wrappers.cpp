/*
 * Turns records into envelopes and posts them to the event log, singly or as a batch. Post is the
 * shared path: it sends the body, strips control characters from the reply and hands the rest to
 * the subclass's ValidateResponse. The rejection of a single envelope is only logged, while a
 * batch reply of the wrong shape throws, so that LogSendService doesn't take the batch for
 * delivered.
 */
#include "quorix/sending/log_wrappers.h"

#include <cctype>
#include <span>

#include "engine/runtime.h"
#include "platform/platform.h"
#include "quorix/actions/http_request.h"
#include "quorix/config/analytic_config.h"
#include "quorix/facts/q_device_info_repo.h"
#include "quorix/sending/purchase_tokens.h"
#include "quorix/utils/json_util.h"
#include "quorix/utils/quorix_log.h"

namespace quorix {

namespace {

constexpr TimeSpan TIMEOUT(60);
constexpr const char* SINGLE_ACCEPTED = "Request processed successfully.";

struct MessageProcessErrorInfo {
  std::string exception;
  std::string data;
};
BOOST_DESCRIBE_STRUCT(MessageProcessErrorInfo, (), (exception, data))

struct BatchProcessResponse {
  // Optional, so that ValidateResponse can tell a missing field from a count of zero.
  std::optional<int> successCount;
  std::optional<int> failCount;
  std::optional<std::vector<MessageProcessErrorInfo>> errors;
};
BOOST_DESCRIBE_STRUCT(BatchProcessResponse, (), (successCount, failCount, errors))

std::string EventLogAddress(std::string_view path) {
  return ServiceAddress(Runtime::Host().settings.urls.eventLog, path);
}

/// The service quotes what it rejects, purchase tokens included.
void LogRejection(const std::string& what, const std::string& why,
                  std::span<const DataWrapper> envelopes) {
  AnalyticLogger::Instance().Error(
      WithoutTokens(what + " has been sent failed with the response of: " + why, envelopes));
}

void SendOnPool(auto envelope) {
  if (envelope.URL().empty()) return;
  // The task owns its envelope, as the caller's may be gone before a pool thread gets to it.
  Runtime::Host().pool.Post([envelope = std::move(envelope)] {
    UnitAction([&] { envelope.Send(); }).Invoke();  // which swallows a failure
  });
}

}  // namespace

void LogWrapper::Post(const std::string& body) const {
  HttpRequest request({.requestType = "POST", .url = URL(), .jsonBody = body, .timeout = TIMEOUT});
  std::string reply = request.RequireReply();
  // A trailing line break would otherwise defeat the exact comparison with SINGLE_ACCEPTED.
  std::erase_if(reply, [](unsigned char c) { return std::iscntrl(c); });
  ValidateResponse(reply);
}

DataWrapper::DataWrapper(const IFlexLog& record)
    : DataWrapper(record.Event(), "", record.CreatedTime()) {
  Json fields = Json::object();
  record.WriteFields(fields);
  data = DumpJson(fields);
}

DataWrapper::DataWrapper(std::string event, std::string data, std::int64_t clientSendTime)
    : clientSendTime(clientSendTime),
      event(std::move(event)),
      packageName(QDeviceInfoRepo::PackageName()),
      platform(QDeviceInfoRepo::Platform()) {
  // The member belongs to the base class, so it can't stand in the initializer list above.
  this->data = std::move(data);
}

std::string DataWrapper::URL() const { return EventLogAddress("/event-log-v2"); }

void DataWrapper::Send() const {
  // Batches don't look at this switch, so queued records still go out.
  if (AnalyticConfigs::Instance().qCoreAnalyticShouldNotSendLogToServer) return;
  Post(JsonUtil::ToJson(*this));
}

void DataWrapper::ValidateResponse(const std::string& reply) const {
  if (reply != SINGLE_ACCEPTED) LogRejection(event, reply, {this, 1});
}

BatchWrapper::BatchWrapper(std::vector<DataWrapper> envelopes) : _envelopes(std::move(envelopes)) {
  std::vector<std::string> texts;
  // Each envelope enters the array as a JSON string, not as an object, so its quotes are escaped
  // once more: {"event":"a"} becomes "{\"event\":\"a\"}".
  for (const DataWrapper& envelope : _envelopes) texts.push_back(JsonUtil::ToJson(envelope));
  data = JsonUtil::ToJson(texts);
}

std::string BatchWrapper::URL() const { return EventLogAddress("/batch/event-log-v2"); }

void BatchWrapper::ValidateResponse(const std::string& reply) const {
  const auto response = JsonUtil::FromJson<BatchProcessResponse>(reply);
  // A reply can parse and still have none of these fields; throwing then keeps FlushQueue from
  // removing what it sent.
  if (!response.successCount && !response.failCount && !response.errors) {
    throw QSdkException("The reply is no batch reply");
  }
  if (!response.errors) return;
  for (const MessageProcessErrorInfo& error : *response.errors) {
    // The error isn't matched to an envelope here, so the tokens of the whole batch are masked.
    LogRejection(error.data, error.exception, _envelopes);
  }
}

void SendInBackground(DataWrapper envelope) { SendOnPool(std::move(envelope)); }

// Wrap copies the envelopes, so they stay in this object and a second call sends them again.
void MessageBatch::Send() const {
  if (!_envelopes.empty()) SendOnPool(Wrap());
}

}  // namespace quorix

Json JsonCodec<quorix::DataWrapper>::Write(const quorix::DataWrapper& envelope) {
  return {{"clientSendTime", envelope.clientSendTime},
          {"event", envelope.event},
          {"packageName", envelope.packageName},
          {"platform", envelope.platform},
          {"data", envelope.data},
          {"URL", envelope.URL()}};
}

// A saved address is not read back: where an envelope goes is for the settings alone to say.
void JsonCodec<quorix::DataWrapper>::Read(const Json& json, quorix::DataWrapper& envelope) {
  std::int64_t clientSendTime = 0;
  ReadJson(json.at("clientSendTime"), clientSendTime);
  // The constructor fills in the package name and platform afresh; the saved ones are ignored.
  envelope = {json.at("event").get<std::string>(), json.at("data").get<std::string>(),
              clientSendTime};
}
