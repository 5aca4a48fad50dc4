/// The SDK's ways to the network: blocking actions for pool threads, and one sequence.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "quorix/actions/q_action.h"
#include "quorix/runtime/sequence.h"
#include "quorix/utils/q_time.h"

namespace quorix {

/// What to ask of a server. Without an address the request fails as it would without network.
struct HttpCall {
  std::string requestType = "GET";
  std::string url;
  std::map<std::string, std::string> headers;
  std::string jsonBody;
  TimeSpan timeout{100};
  std::size_t maxReplyBytes = 1 << 20;
};

/// `base` and `path` joined, or no address when `base` is not set.
std::string ServiceAddress(std::string_view base, std::string_view path);

/// One blocking request, never for the main thread. Its result is the body of a successful reply;
/// any other status is a failure whose message is the status's name and the body.
class HttpRequest : public ResultAction<std::string> {
 public:
  explicit HttpRequest(HttpCall call) : _call(std::move(call)) {}

  /// Invokes the request and returns its reply. Throws its failure, or one for an empty reply.
  const std::string& RequireReply();

 private:
  std::string Produce() override;

  HttpCall _call;
};

/// The same request as a sequence, for the main thread.
class HttpSequence : public Sequence {
 public:
  explicit HttpSequence(HttpCall call) : _call(std::move(call)) {}

  /// The reply, once the sequence is done.
  const std::string& Current() const { return _reply; }

 private:
  Routine Body() override;

  HttpCall _call;
  std::string _reply;
};

/// Whether a public page answers in time. The device's language picks one that is not blocked
/// there.
class NetCheckRequest : public ResultAction<bool> {
 public:
  explicit NetCheckRequest(int timeoutMs) : _timeoutMs(timeoutMs) {}

 private:
  bool Produce() override;

  int _timeoutMs;
};

/// Downloads an address into a file, which a failure leaves as it was.
class FileGetRequest : public StartAction {
 public:
  FileGetRequest(std::string url, std::string destination)
      : _url(std::move(url)), _destination(std::move(destination)) {}

  /// In percent.
  int Progress() const { return _progress; }

 private:
  void Work() override;

  std::string _url;
  std::string _destination;
  std::atomic<int> _progress = 0;
};

}  // namespace quorix
