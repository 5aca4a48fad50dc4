#pragma once

#include "engine/scene/component.h"

class Button;

/// A developer's panel with a button for each kind of ad. No scene of the game holds one.
class AdsDemo : public Component {
 public:
  Ref<Button> showRewardedBtn;
  Ref<Button> loadInterstitialBtn;
  Ref<Button> showInterstitialBtn;
  Ref<Button> loadBannerBtn;
  Ref<Button> destroyBannerBtn;

 private:
  void Start() override;
};

/// Lays the panel out over the whole of `canvas`.
AdsDemo& AddAdsDemo(RectTransform& canvas);
