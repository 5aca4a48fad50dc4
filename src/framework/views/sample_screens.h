/// Three screens that show how `UIView` is used: each opens the next behind the transition flash.
/// The game itself never opens them.
#pragma once

#include "engine/ui/button.h"
#include "framework/views/ui_view.h"

/// A screen whose button opens the screen `Next`.
template <class T, class Next>
class UISampleScreen : public UIView<T> {
 public:
  Ref<Button> nextBtn;

 private:
  void Start() override {
    nextBtn->onClick.AddListener([] { Next::OpenViewAsync(); });
  }
};

class UITest3Screen : public UIView<UITest3Screen> {};
class UITest2Screen : public UISampleScreen<UITest2Screen, UITest3Screen> {};
class UITestScreen : public UISampleScreen<UITestScreen, UITest2Screen> {};

void AddSampleScreens(ScreenData& screens);
