/*
 * Wires the demo panel's buttons to the ads facade. Clicks are logged, and those with an action go
 * on to `AdsManager`, whose own checks decide whether an ad appears.
 */
#include "services/ads/ads_demo.h"

#include <utility>

#include "engine/ui/button.h"
#include "platform/log.h"
#include "services/ads/ads_manager.h"

void AdsDemo::Start() {
  const std::pair<Ref<Button>, const char*> clicks[] = {
      {showRewardedBtn, SHOW_REWARDED},         {loadInterstitialBtn, LOAD_INTERSTITIAL},
      {showInterstitialBtn, SHOW_INTERSTITIAL}, {loadBannerBtn, LOAD_BANNER},
      {destroyBannerBtn, DESTROY_BANNER},
  };
  for (const auto& [button, caption] : clicks) {
    // The lambda copies a pointer to a constant caption, so it does not depend on the local array,
    // which ends with `Start`.
    button->onClick.AddListener(this, [caption] { Log::Info("{}", caption); });
  }
  showRewardedBtn->onClick.AddListener(this, [] {
    // Captures nothing, so it can run after the panel has gone.
    const auto onComplete = [](bool isRewarded) {
      Log::Info("Video ended, reward: {}", isRewarded);
    };
    AdsManager::Instance().ShowRewardedVideo(onComplete, "");
  });
  // An empty callback will do, as `BeginAd` tests it before calling.
  showInterstitialBtn->onClick.AddListener(this,
                                           [] { AdsManager::Instance().ShowInterstitial({}, ""); });
  loadBannerBtn->onClick.AddListener(this, [] { AdsManager::Instance().ShowBanner(); });
  destroyBannerBtn->onClick.AddListener(this, [] { AdsManager::Instance().HideBanner(); });
}
