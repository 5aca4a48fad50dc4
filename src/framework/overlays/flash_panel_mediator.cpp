/*
 * Runs a screen change in steps: cover, switch, wait, wipe. OpenWithPredicate stores the callbacks
 * and ShowFlash puts the cover up and starts SwitchAndWait, which runs the switch a frame or two
 * later and then asks the predicate once a frame. The wipe then drives _Progress from 0 to 1, and
 * Finish hides the image.
 */
#include "framework/overlays/flash_panel_mediator.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"

FlashPanelMediator& FlashPanelMediator::OpenWithPredicate(std::function<bool()> predicate,
                                                          std::function<void()> callBack,
                                                          std::function<void()> completeCallBack) {
  FlashPanelMediator& mediator = Instance();
  mediator._callback = std::move(callBack);
  mediator._completeCallback = std::move(completeCallBack);
  return mediator.ShowFlash(std::move(predicate));
}

FlashPanelMediator& FlashPanelMediator::ShowFlash(std::function<bool()> predicate) {
  GetNode().SetActive(true);
  if (isUseFlash) {
    // With isUseFlash set, imMats must not be empty, since at() throws.
    _currentMat = imMats.at(Random::Range(0, static_cast<int>(imMats.size())));
    flashIm->material = _currentMat;
    Cover();
  }
  StartRoutine(SwitchAndWait(std::move(predicate)));
  return *this;
}

Routine FlashPanelMediator::SwitchAndWait(std::function<bool()> predicate) {
  co_await NextFrame();
  if (isUseFlash) co_await NextFrame();
  // Called through a copy, because the callback may open another transition and so replace
  // _callback while it is running.
  if (const auto callback = _callback) callback();
  while (!predicate()) co_await NextFrame();

  if (!isUseFlash) {
    if (const auto callback = _completeCallback) callback();
    if (flashIm) flashIm->GetNode().SetActive(false);
    co_return;
  }
  Cover();
  _seq = tween::Value(this, 0, 1, timeFadeIn, [this](float progress) { SetProgress(progress); })
             .SetEase(Ease::Linear)
             .OnComplete([this] { Finish(); });
}

void FlashPanelMediator::Cover() {
  _seq.Kill();
  flashIm->GetNode().SetActive(true);
  SetProgress(0);
}

void FlashPanelMediator::SetProgress(float progress) {
  _currentMat.SetFloat(Material::PropertyId("_Progress"), progress);
}

void FlashPanelMediator::Finish() {
  // Hidden before the callback runs, so a cover that the callback puts up stays visible.
  flashIm->GetNode().SetActive(false);
  if (const auto callback = _completeCallback) callback();
}
