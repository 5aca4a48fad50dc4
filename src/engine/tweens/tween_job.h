/// The time line behind a `Tween` handle: a delay, then one or more passes, then completion.
/// Time moves from stop to stop, a stop being any moment at which something begins or ends, so a
/// long frame runs every callback and runs them in order.
#pragma once

#include <functional>
#include <string>

#include "engine/core/recycled.h"
#include "engine/tweens/tween.h"

class TweenJob : public Object, public Recycled {
 public:
  Ease ease = Ease::OutQuad;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  TimeKind timeKind = TimeKind::Scaled;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  /// With a null target it lives until it ends.
  TweenJob(Ref<const Object> target, float seconds);

  Ref<const Object> Target() const { return _target; }
  void SetOwner(Ref<const Object> owner);
  bool BelongsTo(const Object& object) const { return _target == &object || _owner == &object; }

  /// A member of a sequence stays alive after it has finished, as the sequence may loop.
  bool IsAlive() const;
  bool IsActive() const { return IsAlive() && !_isFinished; }
  /// With the delay and all loops; infinite when it loops forever.
  double Length() const;

  void SetPaused(bool isPaused);
  void Restart();
  void Complete();
  void Kill() { _isKilled = true; }
  /// Moves on by the time of this frame.
  void Tick();

 protected:
  const std::string& Name() const { return _name; }

  double _duration;  // of one pass

 private:
  friend class SequenceJob;

  /// Moves forward to a time within the pass, running whatever is due.
  virtual void PlayPass(double time) = 0;
  /// Shows a time within the pass without any callback, for the way back of a yoyo.
  virtual void ShowPass(double time) = 0;
  virtual void RewindPass() = 0;
  virtual double NextStopInPass() const { return _duration; }
  /// Makes an endless loop end with its present pass.
  virtual void EndLoops();

  bool IsWayBack(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
  bool IsInstant() const;
  double PassStart() const { return delay + (_loop > 0 ? _loop * _duration : 0); }
  bool IsUndisturbedSince(unsigned disturbances) const;
  double NextStop() const;
  void AdvanceTo(double time);
  void Reach(double time);
  void EndPass();
  void Show(double time);
  void Rewind();
  void Notify(const std::function<void()>& callback);

  Ref<const Object> _target;
  Ref<const Object> _owner;
  Ref<TweenJob> _sequence;
  std::string _name;  // for the log
  std::int64_t _startFrame;
  double _elapsed = 0;
  int _loop = 0;
  unsigned _disturbances = 0;  // counts pauses and jumps, so that a running advance notices them
  bool _hasTarget;
  bool _hasOwner = false;
  bool _isMember = false;
  bool _isUnderWay = false;
  bool _isPaused = false;
  bool _isCompleting = false;
  bool _isFinished = false;
  bool _isKilled = false;
};
