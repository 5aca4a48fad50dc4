/// Runs the started routines of a run, in the order they were started. Game code reaches it
/// through `Component::StartRoutine`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/recycled.h"
#include "engine/routines/routine.h"

class Component;

/// One started routine together with the routines it awaits.
class RoutineTask : public Object, public Recycled {
 public:
  RoutineTask(Routine routine, Component& host);

  bool HasEnded() const { return _hasEnded; }
  /// Runs until the next wait or the end.
  void Run();
  void ResumeIfDue(RoutinePhase phase);
  void Stop();

  void Enter(Routine::Frame frame);
  void WaitFor(const Wait& wait);

 private:
  void RunInnermost();
  void ReportFailure() const;

  Routine _outermost;
  Routine::Frame _innermost;
  Ref<Component> _host;
  const Wait* _wait = nullptr;  // lives in the innermost frame
  std::int64_t _waitingSinceFrame = 0;
  bool _isExecuting = false;
  bool _hasEnded = false;
};

class RoutineScheduler {
 public:
  RoutineHandle Start(Routine routine, Component& host);
  void Resume(RoutinePhase phase);
  std::size_t Count() const { return _tasks.size(); }

 private:
  std::vector<std::unique_ptr<RoutineTask>> _tasks;
};
