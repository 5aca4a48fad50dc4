/*
 * Keeps callbacks in two queues ordered by due time, both belonging to the current run. Update
 * runs the due ones of the main queue, and a routine moves those of the worker queue to the thread
 * pool at the end of each frame.
 */
#include "local/local_answers.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "platform/platform.h"

namespace {

class AnswerQueue {
 public:
  using Answer = std::function<void()>;

  void Add(Answer answer, double delay) {
    const std::lock_guard lock(_mutex);
    // A multimap inserts an equal key after those already there, which keeps answers with the same
    // due time in the order they were added.
    _byDueTime.emplace(Runtime::Host().clock->Monotonic() + delay, std::move(answer));
  }

  // Answers are moved out under the lock but run by the caller after it is released, so an answer
  // may add another without a deadlock.
  std::vector<Answer> TakeDue() {
    const std::lock_guard lock(_mutex);
    const auto end = _byDueTime.upper_bound(Runtime::Host().clock->Monotonic() + Time::TOLERANCE);
    std::vector<Answer> due;
    for (auto entry = _byDueTime.begin(); entry != end; entry = _byDueTime.erase(entry)) {
      due.push_back(std::move(entry->second));
    }
    return due;
  }

 private:
  std::mutex _mutex;
  std::multimap<double, Answer> _byDueTime;
};

struct Queues {
  AnswerQueue main;
  AnswerQueue worker;
};

}  // namespace

void LocalAnswers::OnMainThread(std::function<void()> answer, double delay) {
  PerRun<Queues>().main.Add(std::move(answer), delay);
}

void LocalAnswers::OnWorker(std::function<void()> answer) {
  PerRun<Queues>().worker.Add(std::move(answer), 0);
}

void LocalAnswers::Start() { StartRoutine(PostToWorkers()); }

void LocalAnswers::Update() {
  // The due list is complete before the first answer runs; one added meanwhile waits for the next
  // Update.
  for (const auto& answer : PerRun<Queues>().main.TakeDue()) Guarded(Name(), answer);
}

Routine LocalAnswers::PostToWorkers() {
  while (true) {
    co_await EndOfFrame();
    for (auto& answer : PerRun<Queues>().worker.TakeDue())
      Runtime::Host().pool.Post(std::move(answer));
  }
}
