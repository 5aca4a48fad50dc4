/// How a view comes and goes. Each direction has a completion callback that runs once and is then
/// forgotten.
#pragma once

#include <functional>

enum class AnimationType { Tween, ClipAnimation };

class IAnimation {
 public:
  using Callback = std::function<void()>;

  virtual ~IAnimation() = default;

  /// Plays the opening.
  virtual IAnimation& OnStart() = 0;
  /// Plays the closing.
  virtual IAnimation& OnReverse() = 0;
  /// Halts what is playing, which then never completes.
  virtual IAnimation& OnStop() = 0;

  const Callback& OnStartCompleteCallBack() const { return _onStartComplete; }
  const Callback& OnReverseCompleteCallBack() const { return _onReverseComplete; }
  IAnimation& SetStartCompleteCallback(Callback callback);
  IAnimation& SetReverseCompleteCallBack(Callback callback);

 protected:
  void CompleteStart();
  void CompleteReverse();

 private:
  Callback _onStartComplete;
  Callback _onReverseComplete;
};
