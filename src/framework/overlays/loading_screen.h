/// A cover of two doors that shut over the screen and are locked by a wheel with a clock and a
/// light. It counts scaled time.
///
///     LoadingScreen::Instance().Open().SetOnHideScreenCallBack(swap).StartShowShortTime();
#pragma once

#include <functional>

#include "engine/tweens/tween.h"
#include "framework/singletons/mono_singleton.h"

class Image;

class LoadingAnimation : public Component {
 public:
  using Callback = std::function<void()>;

  Ref<RectTransform> leftTrs;
  Ref<RectTransform> rightTrs;
  Ref<RectTransform> middleCircleTrs;
  Ref<Image> clockCircleIm;
  Ref<Image> middleLightIm;
  /// The anchored x of the open left door; the right one mirrors it.
  float doorStartPos = -960;

  // Seconds.
  float timeMoveDoor = 0.35f;
  float timeWait1 = 0.1f;
  float timeRotateCircle = 0.3f;
  float timeClockFillAmount = 0.3f;
  float timeFading = 0.15f;
  float timeDelayWaitOnRotateComplete = 0.2f;

  /// Opens the doors and forgets the four callbacks.
  LoadingAnimation& Create();
  LoadingAnimation& SetFuncComplete(std::function<bool()> func);
  LoadingAnimation& SetStartShowCallBack(Callback onStartShow);
  /// For the moment when nothing behind the doors can be seen.
  LoadingAnimation& SetOnHideScreenCallBack(Callback onHideScreen);
  LoadingAnimation& SetStartHideLoadingCallBack(Callback onStartHideLoading);
  LoadingAnimation& SetCompleteLoadingCallBack(Callback onComplete);

  /// Stays shut until the function given to `SetFuncComplete` answers true.
  void StartShowLongTime();
  void StartShowShortTime();
  /// Hides the cover at once.
  void Close();

 private:
  Routine ShowUntilLoaded();
  void Restart();
  void Finish();
  void ResetParts();
  Sequence MoveDoors(float leftX);
  Tween TurnWheel(float degrees);
  Sequence TurnLightOff();
  Sequence TurnLightOn();

  Callback _onStartShow;
  Callback _onHiddenScreen;
  Callback _onStartHideLoading;
  Callback _onCompleteLoading;
  std::function<bool()> _funcLoadingComplete = [] { return true; };
  Tween _sequence;
  RoutineHandle _showCt;
};

class LoadingScreen : public MonoSingleton<LoadingScreen> {
 public:
  Ref<LoadingAnimation> animItem;

  LoadingAnimation& Open() { return animItem->Create(); }
  void Close() { animItem->Close(); }
};

void LayOutLoadingScreen(LoadingScreen& screen);
