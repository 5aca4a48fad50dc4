/// The handle of work that ends in a later frame, such as a load. Copies share one state, and the
/// result lives for as long as any of them does. A routine may `co_await` it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/routines/routine.h"

template <class T>
class Operation {
 public:
  using Completion = std::function<void(const Operation&)>;

  /// No operation; only `IsValid` may be asked of it.
  Operation() = default;

  bool IsValid() const { return _state != nullptr; }
  bool IsDone() const { return _state->isDone; }
  bool Succeeded() const { return IsDone() && _state->error.empty(); }
  /// From 0 to 1.
  float Progress() const { return IsDone() ? 1 : _state->progress; }
  /// Empty until it has succeeded.
  const T& Result() const { return _state->result; }
  const std::string& Error() const { return _state->error; }
  /// Lets go of this handle's share of the result.
  void Release() { _state.reset(); }

  /// Calls back on success or failure; at once when that is past.
  void OnComplete(Completion completion) const {
    if (IsDone()) return completion(*this);
    _state->completions.push_back(std::move(completion));
  }
  /// The same, unless `owner` is destroyed first.
  void OnComplete(Ref<const Object> owner, Completion completion) const {
    OnComplete([owner, completion = std::move(completion)](const Operation& done) {
      if (owner) completion(done);
    });
  }

  WaitUntil operator co_await() const {
    return WaitUntil([state = _state] { return state->isDone; });
  }

  // For whoever does the work.

  static Operation Pending() {
    Operation operation;
    operation._state = std::make_shared<State>();
    return operation;
  }
  void SetProgress(float progress) const { _state->progress = progress; }
  void Succeed(T result) const {
    _state->result = std::move(result);
    Finish();
  }
  void Fail(std::string error) const {
    _state->error = error.empty() ? "failed" : std::move(error);
    Finish();
  }

 private:
  struct State {
    T result{};
    std::string error;
    std::vector<Completion> completions;
    float progress = 0;
    bool isDone = false;
  };

  void Finish() const {
    const Operation self = *this;  // a completion may release the caller's handle
    _state->isDone = true;
    for (const Completion& completion : std::exchange(_state->completions, {})) {
      Guarded("load completion", [&] { completion(self); });
    }
  }

  std::shared_ptr<State> _state;
};
