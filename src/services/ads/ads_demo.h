#pragma once

#include "engine/scene/component.h"

class Button;

/// A developer's panel with a button for each kind of ad. No scene of the game holds one.
class AdsDemo : public Component {
 public:
  /// The buttons' captions, which their clicks also write to the log.
  static constexpr const char* SHOW_REWARDED = "Show Rewarded Video";
  static constexpr const char* LOAD_INTERSTITIAL = "Load Interstitial";
  static constexpr const char* SHOW_INTERSTITIAL = "Show Interstitial";
  static constexpr const char* LOAD_BANNER = "Load Banner";
  static constexpr const char* DESTROY_BANNER = "Destroy Banner";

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
