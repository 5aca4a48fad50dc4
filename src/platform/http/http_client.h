/// HTTP and HTTPS with verified certificates, for any thread. Failures are returned, not thrown.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

struct WebRequest {
  std::string url;  // http or https
  std::string method = "GET";
  std::map<std::string, std::string> headers;
  std::string body;
  double timeout = 30;                  // seconds on the system's clock, for the whole exchange
  std::size_t maxReplyBytes = 8 << 20;  // a longer answer is a failure
  /// Told the share of the answer that has come, on the request's thread, if its length is known.
  std::function<void(double)> onProgress;
};

struct WebResponse {
  int status = 0;
  std::string body;
  std::string error;  // why no whole answer came; empty when one did, whatever its status

  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

/// A request under way on a thread of its own. Destroying it cancels the request.
class PendingRequest {
 public:
  bool IsDone() const { return _done; }
  /// Only once `IsDone`.
  const WebResponse& Response() const { return _response; }

 private:
  friend class HttpClient;

  WebResponse _response;
  std::atomic<bool> _done = false;
  std::jthread _thread;
};

class HttpClient {
 public:
  HttpClient();

  /// Blocks until the answer, the time-out or a cancellation.
  WebResponse Send(const WebRequest& request);
  /// Returns at once. The request must not outlive the client.
  std::unique_ptr<PendingRequest> Start(WebRequest request);

  /// Fails the requests now under way and all later ones.
  void Close() { _closed = true; }

 private:
  WebResponse Exchange(const WebRequest& request, const std::stop_token& stop);

  std::atomic<bool> _closed = false;
};
