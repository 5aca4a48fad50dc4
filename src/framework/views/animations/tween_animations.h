/// The view animations that are made of tweens. Each owns one sequence, which every start of
/// either direction replaces. They count scaled time, except the opening of `UIScaleAnimation`.
#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/views/animations/animation.h"

/// Shows nothing; either direction completes the next time tweens advance.
class UIDefaultAnimation : public Component, public IAnimation {
 public:
  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;
  IAnimation& OnStop() override;
  void Play() { OnStart(); }

 protected:
  /// These replace the owned sequence by an empty one that completes the direction.
  Sequence BeginOpening();
  Sequence BeginClosing();

 private:
  Sequence Begin(Callback onComplete);

  Sequence _mainSequence;
};

/// Lets taps through from the moment the view starts to close.
class UIBaseAnimation : public UIDefaultAnimation {
 public:
  Ref<RectTransform> content;
  Ref<CanvasGroup> canvasGroup;

  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;
};

class UIFadeAnimation : public UIDefaultAnimation {
 public:
  float fadeTime = 0.25f;  // seconds
  Ref<CanvasGroup> canvasGroup;

  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;
};

enum class MoveType { MoveX, MoveY };

/// Slides in a little past its place and settles back.
class UIMoveAnimation : public UIBaseAnimation {
 public:
  MoveType moveType = MoveType::MoveY;
  float startPos = 300;
  float middlePos = -10;
  float endPos = 0;
  float firstTime = 0.2f;    // seconds
  float secondTime = 0.02f;  // seconds

  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;

 private:
  void PlaceAt(float position);
  Tween MoveTo(float position, float seconds);
};

/// Pops in. The opening counts real time, so a popup that stops the game still comes into view.
class UIScaleAnimation : public UIBaseAnimation {
 public:
  float startSize = 0.7f;
  float middleSize = 1.05f;
  float endSize = 1;
  float firstTime = 0.2f;   // seconds
  float secondTime = 0.1f;  // seconds

  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;
};
