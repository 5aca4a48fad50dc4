/// The busy spinner. It covers the screen, taps included, while the game waits for something, and
/// counts scaled time.
#pragma once

#include "engine/scene/template.h"
#include "engine/tweens/tween.h"
#include "framework/singletons/mono_singleton.h"

class CanvasGroup;

class LoadingItem : public Component {
 public:
  Ref<RectTransform> rotateGo;
  Ref<CanvasGroup> group;
  float rotateSpeed = 200;  // degrees a second
  float timeAutoStop = 5;   // seconds

  void OpenLoading(bool isAutoClose);
  /// Fades out and returns to the pool.
  void CloseLoading();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine Rotate();
  Routine CloseWhenTimeIsUp();
  Tween FadeTo(float alpha);

  RoutineHandle _timerCt;
  Tween _fadeTween;
};

class Loading : public MonoSingleton<Loading> {
 public:
  TemplateOf<LoadingItem> itemTemplate;
  Ref<RectTransform> contentHolder;

  /// Replaces the spinner that is showing.
  static void Open(bool isAutoClose = true);
  static void Close();
};

void LayOutLoading(Loading& loading);
