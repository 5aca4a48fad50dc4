#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// An HTTP server on a free loopback port. It remembers every request and answers as the test tells
/// it to, at first with 200 and "ok".
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body = "ok";
    std::map<std::string, std::string> headers;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT" followed by `path`.
  std::string Url(const std::string& path = "") const;

  void Answer(int status, const std::string& body);
  /// `handler` runs on a thread of the server.
  void AnswerWith(std::function<Reply(const Request&)> handler);
  /// Keeps every request waiting for its answer until `Release`.
  void Hold();
  void Release();

  std::vector<Request> Requests() const;
  /// False when fewer than `count` requests have come after ten real seconds.
  bool WaitForRequests(std::size_t count) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
