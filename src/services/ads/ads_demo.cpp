#include "services/ads/ads_demo.h"

#include "engine/ui/button.h"
#include "platform/log.h"
#include "services/ads/ads_manager.h"

void AdsDemo::Start() {
  for (Ref<Button> button : {showRewardedBtn, loadInterstitialBtn, showInterstitialBtn,
                             loadBannerBtn, destroyBannerBtn}) {
    button->onClick.AddListener(this, [button] { Log::Info("{} clicked", button->Name()); });
  }
  showRewardedBtn->onClick.AddListener(this, [] {
    const auto onComplete = [](bool isRewarded) {
      Log::Info("Video ended, reward: {}", isRewarded);
    };
    AdsManager::Instance().ShowRewardedVideo(onComplete, "");
  });
  showInterstitialBtn->onClick.AddListener(this,
                                           [] { AdsManager::Instance().ShowInterstitial({}, ""); });
  loadBannerBtn->onClick.AddListener(this, [] { AdsManager::Instance().ShowBanner(); });
  destroyBannerBtn->onClick.AddListener(this, [] { AdsManager::Instance().HideBanner(); });
}
