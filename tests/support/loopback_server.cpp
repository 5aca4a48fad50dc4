/*
 * Runs a small HTTP server on its own thread and lets a test inspect the requests and choose the
 * answers. Each request is recorded, held back if the test wants that, and then answered by the
 * current handler. The test's thread and the server's threads share `State`; its mutex guards the
 * request list, the handler and the holding flag, and its condition variable announces changes to
 * the list and the flag.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
  void Serve(const httplib::Request& in, httplib::Response& out) {
    Request request{in.method, in.path, {in.headers.begin(), in.headers.end()}, in.body};
    // A form arrives taken apart, so its parts are listed in place of the body.
    for (const auto& [name, part] : in.files) {
      // A part "file" with filename "a.txt", type "text/plain" and content "hi" adds
      // "file|a.txt|text/plain|hi".
      request.body += name + '|' + part.filename + '|' + part.content_type + '|' + part.content;
    }
    std::unique_lock lock(mutex);
    // Recorded before the hold, so `WaitForRequests` can see a request that has no answer yet. The
    // wait below gives up the mutex, which lets further requests and `Release` in.
    requests.push_back(request);
    changed.notify_all();
    changed.wait(lock, [this] { return !holding; });
    // The handler is read after the hold, so one set meanwhile applies. It is copied and called
    // without the lock: it may be replaced while it runs, and it may itself call `Requests`
    // without a deadlock.
    const auto answer = handler;
    lock.unlock();

    const Reply reply = answer(request);
    out.status = reply.status;
    out.set_content(reply.body, "text/plain");
    for (const auto& [name, value] : reply.headers) out.set_header(name, value);
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Request> requests;
  std::function<Reply(const Request&)> handler = [](const Request&) { return Reply(); };
  bool holding = false;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  std::signal(SIGPIPE, SIG_IGN);  // a client may hang up before its answer
  // The bound pointer does not own the state. It stays valid because the destructor joins the
  // server's thread before the state is freed.
  const auto serve = std::bind_front(&State::Serve, _state.get());
  _state->server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
  _state->port = _state->server.bind_to_any_port("127.0.0.1");
  if (_state->port < 0) throw std::runtime_error("no free loopback port");
  _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
  while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Held requests must be let go first. A handler still waiting would never finish, and the join
  // would hang.
  Release();
  _state->server.stop();
  _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::Answer(int status, const std::string& body) {
  AnswerWith([=](const Request&) { return Reply{status, body}; });
}

void LoopbackServer::AnswerWith(std::function<Reply(const Request&)> handler) {
  const std::lock_guard lock(_state->mutex);
  _state->handler = std::move(handler);
}

void LoopbackServer::Hold() {
  const std::lock_guard lock(_state->mutex);
  _state->holding = true;
}

void LoopbackServer::Release() {
  const std::lock_guard lock(_state->mutex);
  _state->holding = false;
  _state->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

bool LoopbackServer::WaitForRequests(std::size_t count) const {
  std::unique_lock lock(_state->mutex);
  // Returns at once if enough requests are already there, and otherwise checks the count again
  // after each notification.
  return _state->changed.wait_for(lock, std::chrono::seconds(10),
                                  [&] { return _state->requests.size() >= count; });
}
