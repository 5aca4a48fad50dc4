/*
 * Keeps waiting jobs in a deque that the workers empty from the front. `_unfinished` counts queued
 * and running jobs alike; it decides when a thread is added and when the pool is idle.
 */
#include "platform/threads/thread_pool.h"

#include "platform/log.h"

namespace {

void Run(std::function<void()> job) {
  try {
    job();
  } catch (const std::exception& error) {
    Log::Write(LogType::Exception, error.what());
  }
}

}  // namespace

void ThreadPool::Post(std::function<void()> job, Turn turn) {
  const std::lock_guard lock(_mutex);
  if (_stopped) return;
  if (turn == Turn::First) {
    _jobs.push_front(std::move(job));
  } else {
    _jobs.push_back(std::move(job));
  }
  _lastPost = std::chrono::steady_clock::now();
  ++_unfinished;
  // With two threads and one job running, a second job starts no thread; a third makes 3 > 2 and
  // does, up to the limit.
  if (_unfinished > _threads.size() && _threads.size() < _maxThreads) {
    _threads.emplace_back(&ThreadPool::Work, this);
  }
  _posted.notify_one();
}

void ThreadPool::WaitIdle() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return _unfinished == 0; });
}

void ThreadPool::WaitIdle(std::chrono::milliseconds patience) {
  std::unique_lock lock(_mutex);
  // The deadline counts from the last post, not from this call, so it may already have passed.
  _idle.wait_until(lock, _lastPost + patience, [this] { return _unfinished == 0; });
}

void ThreadPool::Stop() {
  std::vector<std::thread> threads;
  {
    const std::lock_guard lock(_mutex);
    _stopped = true;
    // The threads are joined without the lock, which they need to finish. A second `Stop` finds
    // none left to join.
    threads.swap(_threads);
  }
  _posted.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void ThreadPool::DropWaitingJobs() {
  const std::lock_guard lock(_mutex);
  // Running jobs stay counted, so waiters are woken here only if none is running.
  _unfinished -= _jobs.size();
  _jobs.clear();
  if (_unfinished == 0) _idle.notify_all();
}

void ThreadPool::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _posted.wait(lock, [this] { return _stopped || !_jobs.empty(); });
    // Stopping alone does not end a worker: it first empties the queue.
    if (_jobs.empty()) return;
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    Run(std::move(job));
    lock.lock();
    if (--_unfinished == 0) _idle.notify_all();
  }
}
