/// What a machine over states of type `T` offers.
#pragma once

#include <span>

enum class StateID;

template <class T>
class StateMachine {
 public:
  virtual ~StateMachine() = default;

  virtual T* CurrentState() const = 0;
  virtual void SetCurrentState(T* state) = 0;
  virtual T* PreviousState() const = 0;
  virtual void SetPreviousState(T* state) = 0;
  /// The last state that was ready, but that the current one would not make way for.
  virtual T* NextState() const = 0;
  virtual void SetNextState(T* state) = 0;

  virtual bool TrySetState(T& state) = 0;
  virtual bool TrySetState(StateID id) = 0;
  /// Asks no rule. An id that the machine lacks is ignored.
  virtual void ForceSetState(T& state) = 0;
  virtual void ForceSetState(StateID id) = 0;
  /// Runs the state's entry without making it current.
  virtual void ForceStateButDontChangeState(StateID id) = 0;
  /// Forces a state unless that state itself cannot be left at the moment.
  virtual void ForceSetStateClick(T& state) = 0;
  virtual void ForceSetStateClick(StateID id) = 0;

  virtual bool IsCanSetState(const T& state) const = 0;
  /// Whether the current state can be left, and another of these entered.
  virtual bool IsCanSetStates(std::span<T* const> states) const = 0;

  /// The one place where the current state changes.
  virtual void SetState(T& state) = 0;
  virtual void OnCompleteState(T& state) = 0;
  virtual void Tick() = 0;
};
