#pragma once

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
  /// Finishes the jobs posted so far and joins the threads.
  void Stop();

 private:
  void Work();

  std::mutex _mutex;
  std::condition_variable _posted;
  std::condition_variable _idle;
  std::deque<std::function<void()>> _jobs;
  std::vector<std::thread> _threads;
  std::size_t _unfinished = 0;
  bool _stopped = false;
};
