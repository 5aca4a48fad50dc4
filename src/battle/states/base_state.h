/// One state of a unit. States are components on the unit's node; each says whether it may be
/// entered and left, and its template lists the states that may take over from it.
#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class BaseCharacter;
class Rig;
struct RigTrack;

enum class StateID { Die, Attack, Move, Idle, Stun, Appear };
BOOST_DESCRIBE_ENUM(StateID, Die, Attack, Move, Idle, Stun, Appear)

class IState {
 public:
  virtual ~IState() = default;

  virtual StateID GetStateID() const = 0;
  virtual bool CanEnterState() const = 0;
  virtual bool CanExitState() const = 0;
  /// It has become the current state.
  virtual void OnEnterState() = 0;
  /// Its work is done and it lets the unit go. States call this themselves.
  virtual void OnExitState() = 0;
  /// It is no longer the current state.
  virtual void OnDefaultState() = 0;
};

class BaseState : public Component, public IState {
 public:
  using Callback = std::function<void(BaseState&)>;

  StateID stateId;
  /// When false, the state is entered only by force.
  bool isExecutedByFsm = true;
  std::vector<StateID> canEnterToStates;
  bool canExitState = true;

  explicit BaseState(StateID id) : stateId(id) {}

  StateID GetStateID() const final { return stateId; }
  bool CanExitState() const override { return canExitState; }
  void OnEnterState() override { RunState(); }
  void OnExitState() override {}
  void OnDefaultState() override {}

  /// At every spawn.
  virtual void OnCreate(BaseCharacter& character, Ref<Rig> skeleton, Callback callback);
  virtual void RunState() {}
  /// At every step of the fight, whether the state is current or not.
  virtual void Tick() {}

  void UpdateTargetIfNeeded();

 protected:
  /// The battle time that one step stands for, in seconds.
  static float StepTime();

  BaseCharacter& MyCharacter() const { return *_myCharacter; }

  Callback onComplete;
  Ref<Rig> skeletonAnim;

 private:
  Ref<BaseCharacter> _myCharacter;
};

class BaseAnimState : public BaseState {
 public:
  std::string animName;

  using BaseState::BaseState;

 protected:
  enum class Playback { Once, Loop };

  /// Plays an animation in place of all others, and so ends their callbacks.
  RigTrack& Play(std::string_view animation, Playback playback, int track = 0) const;
};
