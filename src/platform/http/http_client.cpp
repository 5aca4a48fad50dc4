#include "platform/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>

namespace {

constexpr int CANCEL_POLL_MS = 20;
constexpr long MAX_REDIRECTS = 5;
constexpr double MIN_TIMEOUT = 0.001;  // libcurl takes 0 for no limit
constexpr double MAX_TIMEOUT = 86400;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

struct Download {
  const WebRequest& request;
  CURL* easy;
  std::string& body;
};

std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* target) {
  const auto& [request, easy, body] = *static_cast<Download*>(target);
  if (body.size() + size > request.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
  body.append(data, size);

  curl_off_t length = 0;
  curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (request.onProgress && length > 0)
    request.onProgress(static_cast<double>(body.size()) / length);
  return size;
}

/// A line break would smuggle further headers into the request.
bool HasLineBreakInHead(const WebRequest& request) {
  std::string head = request.method;
  for (const auto& [name, value] : request.headers) head += name + value;
  return head.find_first_of("\r\n") != std::string::npos;
}

curl_slist* MakeHeaderList(const WebRequest& request) {
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : request.headers) {
    list = curl_slist_append(list, (name + ": " + value).c_str());
  }
  return list;
}

void Configure(CURL* easy, const WebRequest& request) {
  const double timeout = std::clamp(request.timeout, MIN_TIMEOUT, MAX_TIMEOUT);
  const bool isGet = request.method == "GET";
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // a stuck name lookup must not delay quitting
  // A redirected POST would arrive as a GET without its body, and still look like a success.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, isGet ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  if (isGet) return;
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
}

/// Returns why the transfer failed, or an empty text.
std::string Transfer(CURL* easy, const std::function<bool()>& isCancelled) {
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  curl_multi_add_handle(multi.get(), easy);
  int running = 1;
  while (running > 0 && !isCancelled() && curl_multi_perform(multi.get(), &running) == CURLM_OK) {
    if (running > 0) curl_multi_poll(multi.get(), nullptr, 0, CANCEL_POLL_MS, nullptr);
  }
  int queued = 0;
  std::string error = "Cancelled";
  if (const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued)) {
    error = outcome->data.result == CURLE_OK ? "" : curl_easy_strerror(outcome->data.result);
  }
  curl_multi_remove_handle(multi.get(), easy);
  return error;
}

}  // namespace

HttpClient::HttpClient() {
  [[maybe_unused]] static const CURLcode ONCE = curl_global_init(CURL_GLOBAL_DEFAULT);
}

WebResponse HttpClient::Send(const WebRequest& request) { return Exchange(request, {}); }

std::unique_ptr<PendingRequest> HttpClient::Start(WebRequest request) {
  auto pending = std::make_unique<PendingRequest>();
  pending->_thread = std::jthread(
      [this, &target = *pending, request = std::move(request)](const std::stop_token& stop) {
        target._response = Exchange(request, stop);
        target._done = true;
      });
  return pending;
}

WebResponse HttpClient::Exchange(const WebRequest& request, const std::stop_token& stop) {
  if (HasLineBreakInHead(request)) return {.error = "A header holds a line break"};
  const Owned<curl_slist, curl_slist_free_all> headers(MakeHeaderList(request));
  const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
  WebResponse response;
  Download download{request, easy.get(), response.body};
  Configure(easy.get(), request);
  curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &AppendToBody);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &download);

  response.error = Transfer(easy.get(), [&] { return _closed || stop.stop_requested(); });
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  return response;
}
