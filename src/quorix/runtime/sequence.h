/// A routine, with all that it awaits, as an object that can be watched and cancelled. It runs on
/// the "Quorix" object and keeps itself alive meanwhile, so make it with `std::make_shared`.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"

namespace quorix {

class Sequence : public std::enable_shared_from_this<Sequence> {
 public:
  virtual ~Sequence() = default;

  /// Does nothing the second time.
  void Start();
  /// Starts the sequence and ends when it has, in whatever way.
  Routine Wait();
  /// Ends it with a `SequenceCancelException`.
  void Cancel();

  bool Done() const { return _isDone; }
  bool Failed() const { return _exception != nullptr; }
  const std::exception_ptr& Exception() const { return _exception; }

 private:
  virtual Routine Body() = 0;
  virtual void OnDropOut() {}

  static Routine Run(std::shared_ptr<Sequence> self);
  void Fail(std::exception_ptr failure);

  RoutineHandle _routine;
  std::exception_ptr _exception;
  bool _hasStarted = false;
  bool _isDone = false;
};

using Sequences = std::vector<std::shared_ptr<Sequence>>;

/// Any routine, with a callback for its failure.
class SequenceWrap : public Sequence {
 public:
  using DropOut = std::function<void(const std::exception_ptr&)>;

  explicit SequenceWrap(Routine routine, DropOut onDropOut = {})
      : _wrapped(std::move(routine)), _onDropOut(std::move(onDropOut)) {}

 protected:
  Routine _wrapped;

 private:
  Routine Body() override { return std::move(_wrapped); }
  void OnDropOut() override;

  DropOut _onDropOut;
};

/// The same for a routine that yields values, by writing them to its argument.
template <class T>
class SeqWrap : public SequenceWrap {
 public:
  explicit SeqWrap(Routine (*routine)(T&), DropOut onDropOut = {})
      : SequenceWrap({}, std::move(onDropOut)) {
    _wrapped = routine(_current);
  }

  const T& Current() const { return _current; }

 private:
  T _current{};
};

/// One after another; the first failure ends the chain.
class ChainSequence : public Sequence {
 public:
  explicit ChainSequence(Sequences parts) : _parts(std::move(parts)) {}

 protected:
  Sequences _parts;

 private:
  Routine Body() override;
  void OnDropOut() override;
};

/// Side by side; it ends when all have, with their failures in one `AggregateException`.
class MultiSequence : public ChainSequence {
 public:
  using ChainSequence::ChainSequence;

 private:
  Routine Body() override;
};

class WaitForFrame : public Sequence {
 public:
  explicit WaitForFrame(int frames) : _frames(frames) {}

 private:
  Routine Body() override;

  int _frames;
};

/// Lasts as long as one of the engine's waits.
class YieldInstructionSequence : public Sequence {
 public:
  explicit YieldInstructionSequence(std::unique_ptr<::Wait> instruction)
      : _instruction(std::move(instruction)) {}

 private:
  Routine Body() override;

  std::unique_ptr<::Wait> _instruction;
};

}  // namespace quorix
