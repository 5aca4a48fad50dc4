/// The cover that hides a change of screen: it comes up at once, lets the caller switch what lies
/// beneath it, waits until that is ready, and wipes away on scaled time.
#pragma once

#include <functional>
#include <vector>

#include "engine/drawing/material.h"
#include "engine/tweens/tween.h"
#include "framework/singletons/mono_singleton.h"

class Image;

class FlashPanelMediator : public MonoSingleton<FlashPanelMediator> {
 public:
  /// Without it nothing is shown, and only the callbacks are run in their order.
  bool isUseFlash = false;
  /// Each transition takes one of these wipes at random.
  std::vector<Material> imMats;
  Ref<Image> flashIm;
  float timeFadeIn = 0.4f;  // seconds

  /// `callBack` makes the switch. There is one pair of callbacks: a later request replaces those
  /// of an earlier one that is still waiting.
  static FlashPanelMediator& OpenWithPredicate(std::function<bool()> predicate,
                                               std::function<void()> callBack = nullptr,
                                               std::function<void()> completeCallBack = nullptr);
  FlashPanelMediator& ShowFlash(std::function<bool()> predicate);

 private:
  void OnDisable() override { _seq.Kill(); }

  Routine SwitchAndWait(std::function<bool()> predicate);
  void Cover();
  void SetProgress(float progress);
  void Finish();

  Material _currentMat;
  Tween _seq;
  std::function<void()> _callback;
  std::function<void()> _completeCallback;
};

void LayOutFlashPanel(FlashPanelMediator& mediator);
