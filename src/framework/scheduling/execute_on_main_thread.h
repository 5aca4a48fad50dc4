/// Brings work from any thread to the main one. While the component is active it empties the queue
/// once a frame, in order, including what is queued on the way.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/component.h"

class ExecuteOnMainThread : public Component {
 public:
  class Queue {
   public:
    void Enqueue(std::function<void()> action);
    /// Empty when nothing is queued.
    std::function<void()> Take();

   private:
    std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
  };

  static Queue& RunOnMainThread();

 private:
  void Update() override;
};
