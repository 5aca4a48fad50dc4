#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// Runs jobs on worker threads, which are started as they are needed. Jobs may block on the
/// network, so the limit is not the number of cores. An exception that leaves a job is logged.
class ThreadPool {
 public:
  static constexpr std::size_t MAX_THREADS = 16;

  ~ThreadPool() { Stop(); }

  /// Any thread may post. After `Stop` the job is dropped.
  void Post(std::function<void()> job);
  /// Returns once no job is queued or running. Not for use inside a job.
  void WaitIdle();
  /// The same, but gives up once the newest job is older than `patience`, as one that hangs on the
  /// network will be.
  void WaitIdle(std::chrono::milliseconds patience);
  /// Finishes the jobs posted so far and joins the threads.
  void Stop();

 private:
  void Work();

  std::mutex _mutex;
  std::condition_variable _posted;
  std::condition_variable _idle;
  std::deque<std::function<void()>> _jobs;
  std::vector<std::thread> _threads;
  std::chrono::steady_clock::time_point _lastPost;
  std::size_t _unfinished = 0;
  bool _stopped = false;
};
