/*
 * Sends web requests from routines on one kept component. Both public calls build a whole request,
 * then hand it to `Exchange`, which waits frame by frame and calls one of the two callbacks.
 */
#include "framework/web/http_utils.h"

#include <fmt/format.h>

#include <utility>

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "framework/time/date_time.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

constexpr const char* CONTENT_TYPE = "content-type";

struct Cache {
  Ref<HttpUtils> instance;
};

/// Made of the tenths of a microsecond since the year 1.
std::string NewBoundary() {
  using namespace std::chrono;
  using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // A tick is a ten-millionth of a second; a count of 255 would give `----ff`.
  const Ticks now = LocalNow() - local_days(year(1) / January / 1);
  return fmt::format("----{:x}", now.count());
}

/// Escapes what would let a file name end its header.
std::string FormQuoted(std::string_view text) {
  std::string quoted;
  for (const char letter : text) {
    if (letter == '"' || letter == '\\' || letter == '\r' || letter == '\n') {
      // A quote becomes `%22` and a line feed `%0A`. Only these four ASCII characters get here, so
      // the code is not negative.
      quoted += fmt::format("%{:02X}", int{letter});
    } else {
      quoted += letter;
    }
  }
  return quoted;
}

}  // namespace

HttpUtils& HttpUtils::Instance() {
  Ref<HttpUtils>& instance = PerRun<Cache>().instance;
  // The reference is empty on the first call, and again if the component has been destroyed;
  // either way a new one is made.
  if (!instance) {
    instance = Scenes::ActiveRoot().AddChild("HttpUtils").Add<HttpUtils>();
    Scenes::Keep(instance->GetNode());
  }
  return *instance;
}

void HttpUtils::SendRequest(std::string method, std::string url, Callback onSuccess,
                            Callback onFailure, std::string json) {
  WebRequest request{.url = std::move(url), .method = std::move(method), .body = std::move(json)};
  // A request without a body carries no content type.
  if (!request.body.empty()) request.headers[CONTENT_TYPE] = "application/json";
  StartRoutine(Exchange(std::move(request), std::move(onSuccess), std::move(onFailure)));
}

void HttpUtils::SendPostRequest(std::string url, std::string_view picture,
                                std::string_view fileName, Callback onSuccess, Callback onFailure) {
  const std::string boundary = NewBoundary();
  WebRequest request{.url = std::move(url), .method = "POST"};
  request.headers[CONTENT_TYPE] = "multipart/form-data; boundary=" + boundary;
  // Each delimiter is the header's boundary with two more dashes in front, so `----1f` appears as
  // `------1f`; the last one also ends in two dashes. The picture is copied into the body here, so
  // the caller's buffer need not last until the request is sent.
  request.body = fmt::format(
      "\r\n--{0}\r\n"
      "Content-Disposition: form-data; name=\"picture\"; filename=\"{1}\"\r\n"
      "Content-Type: image/jpeg\r\n\r\n"
      "{2}\r\n--{0}--\r\n",
      boundary, FormQuoted(fileName), picture);

  const auto logAndPassOn = [onSuccess = std::move(onSuccess)](const std::string& reply) {
    Log::Info("{}", reply);
    if (onSuccess) onSuccess(reply);
  };
  StartRoutine(Exchange(std::move(request), logAndPassOn, std::move(onFailure)));
}

// The parameters are taken by value because a coroutine keeps them in its own frame; references
// could dangle after the first wait.
Routine HttpUtils::Exchange(WebRequest request, Callback onSuccess, Callback onFailure) {
  const auto pending = Runtime::Host().http.Start(std::move(request));
  while (!pending->IsDone()) co_await NextFrame();

  const WebResponse& response = pending->Response();
  if (response.Succeeded()) {
    if (onSuccess) onSuccess(response.body);
  } else if (onFailure) {
    // The error text comes first; a reply with status 404 and no such text is reported as `HTTP
    // 404`.
    onFailure(response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error);
  }
}
