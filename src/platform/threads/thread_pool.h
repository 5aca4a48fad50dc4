/// Runs jobs on worker threads, which are started as they are needed. Jobs may block on the
/// network, so the usual limit is not the number of cores; a pool for work that only computes
/// takes a smaller one. An exception that leaves a job is logged.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ThreadPool {
 public:
  static constexpr std::size_t MAX_THREADS = 16;

  explicit ThreadPool(std::size_t maxThreads = MAX_THREADS) : _maxThreads(maxThreads) {}
  ~ThreadPool() { Stop(); }

  /// Where a job joins the jobs that wait.
  enum class Turn { Last, First };

  /// Any thread may post. After `Stop` the job is dropped.
  void Post(std::function<void()> job, Turn turn = Turn::Last);
  /// Posts a job whose result, or what it throws, arrives through the future.
  template <class Job>
  auto Compute(Job job, Turn turn = Turn::Last) -> std::future<std::invoke_result_t<Job&>> {
    auto promise = std::make_shared<std::promise<std::invoke_result_t<Job&>>>();
    auto result = promise->get_future();
    Post(
        [promise, job = std::move(job)]() mutable {
          try {
            promise->set_value(job());
          } catch (...) {
            promise->set_exception(std::current_exception());
          }
        },
        turn);
    return result;
  }
  /// Returns once no job is queued or running. Not for use inside a job.
  void WaitIdle();
  /// The same, but gives up once the newest job is older than `patience`, as one that hangs on the
  /// network will be.
  void WaitIdle(std::chrono::milliseconds patience);
  /// Finishes the jobs posted so far and joins the threads.
  void Stop();
  /// Drops the jobs that no thread has begun.
  void DropWaitingJobs();

 private:
  void Work();

  std::mutex _mutex;
  std::condition_variable _posted;
  std::condition_variable _idle;
  std::deque<std::function<void()>> _jobs;
  std::vector<std::thread> _threads;
  std::chrono::steady_clock::time_point _lastPost;
  std::size_t _maxThreads;
  std::size_t _unfinished = 0;
  bool _stopped = false;
};

/// Whether what `ThreadPool::Compute` promised has arrived, without waiting for it.
template <class T>
bool IsReady(const std::future<T>& result) {
  return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
