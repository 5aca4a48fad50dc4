/*
 * Turns an `HttpCall` into a web request and the response into a body or an exception. The
 * blocking request and the sequence share these two steps and differ only in how they wait. The
 * network check looks only at success, and the download writes the body to a file. Exceptions
 * thrown in the blocking actions are kept by `StartAction::Invoke`, not passed to its caller.
 */
#include "quorix/actions/http_request.h"

#include "engine/runtime.h"
#include "platform/platform.h"
#include "quorix/utils/q_sdk_exception.h"

namespace quorix {

namespace {

constexpr int PERCENT = 100;
// 256 << 20 is 268,435,456 bytes; the body is held in memory before it is written.
constexpr std::size_t MAX_FILE_BYTES = 256 << 20;
constexpr double FILE_TIMEOUT = 600;  // seconds

// clang-format off
constexpr std::pair<int, const char*> STATUS_NAMES[] = {
    {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"},
    {307, "TemporaryRedirect"}, {308, "PermanentRedirect"}, {400, "BadRequest"},
    {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"},
    {405, "MethodNotAllowed"}, {406, "NotAcceptable"}, {408, "RequestTimeout"}, {409, "Conflict"},
    {410, "Gone"}, {413, "RequestEntityTooLarge"}, {415, "UnsupportedMediaType"},
    {422, "UnprocessableEntity"}, {429, "TooManyRequests"}, {500, "InternalServerError"},
    {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"}};
// clang-format on

std::string StatusName(int status) {
  for (const auto& [number, name] : STATUS_NAMES) {
    if (number == status) return name;
  }
  // A status outside the table is given as its number, so 418 becomes "418".
  return std::to_string(status);
}

WebRequest ToWebRequest(const HttpCall& call) {
  if (call.url.empty()) throw QSdkException("No address is set");
  WebRequest request{.url = call.url,
                     .method = call.requestType,
                     .headers = call.headers,
                     .timeout = call.timeout.count(),
                     .maxReplyBytes = call.maxReplyBytes};
  // A body of nothing but whitespace counts as none and sets no content type. For a real body, the
  // JSON type replaces one given in the call's headers.
  if (call.jsonBody.find_first_not_of(" \t\r\n") != std::string::npos) {
    request.body = call.jsonBody;
    request.headers["Content-Type"] = "application/json";
  }
  return request;
}

std::string BodyOf(const WebResponse& response) {
  // An error is checked before the status, and its text is then the whole message. Otherwise
  // status 404 with the body "gone" gives "NotFoundgone".
  if (!response.error.empty()) throw QSdkException(response.error);
  if (!response.Succeeded()) throw QSdkException(StatusName(response.status) + response.body);
  return response.body;
}

const std::string& NetCheckPage() {
  const Platform& host = Runtime::Host();
  // Prefixes are compared, so a code with a region, such as "fa-IR", matches too.
  if (host.device.languageCode.starts_with("fa")) return host.settings.urls.netCheckPersian;
  if (host.device.languageCode.starts_with("zh")) return host.settings.urls.netCheckChinese;
  return host.settings.urls.netCheck;
}

}  // namespace

std::string ServiceAddress(std::string_view base, std::string_view path) {
  // An empty base must stay empty: joined with a path it would get past the check in
  // `ToWebRequest`.
  if (base.empty()) return "";
  // One slash is dropped because the path brings its own: "host/" and "/v1" give "host/v1".
  if (base.ends_with('/')) base.remove_suffix(1);
  return std::string(base).append(path);
}

const std::string& HttpRequest::RequireReply() {
  if (!InvokeAndGet().empty()) return Result();
  // An empty result has two causes. A kept failure is rethrown first; without one, the server
  // really sent nothing.
  if (Exception()) std::rethrow_exception(Exception());
  throw QSdkException("The reply is empty");
}

std::string HttpRequest::Produce() {
  return BodyOf(Runtime::Host().http.Send(ToWebRequest(_call)));
}

Routine HttpSequence::Body() {
  // The coroutine owns the request and looks at it once a frame, so the main thread is not
  // blocked. `_reply` is set only by a successful response.
  const std::unique_ptr<PendingRequest> request = Runtime::Host().http.Start(ToWebRequest(_call));
  while (!request->IsDone()) co_await NextFrame();
  _reply = BodyOf(request->Response());
}

bool NetCheckRequest::Produce() {
  if (NetCheckPage().empty()) return false;
  // The conversion rescales the milliseconds, so that `count()` has the same unit as in the other
  // requests.
  const TimeSpan timeout = std::chrono::milliseconds(_timeoutMs);
  return Runtime::Host().http.Send({.url = NetCheckPage(), .timeout = timeout.count()}).Succeeded();
}

void FileGetRequest::Work() {
  const WebRequest request{
      .url = _url,
      .timeout = FILE_TIMEOUT,
      .maxReplyBytes = MAX_FILE_BYTES,
      .onProgress = [this](double share) { _progress = static_cast<int>(share * PERCENT); }};
  // `BodyOf` throws before the write begins, so a failed download does not touch the destination.
  WriteFileAtomically(_destination, BodyOf(Runtime::Host().http.Send(request)));
  _progress = PERCENT;
}

}  // namespace quorix
