/*
 * Passes the ad service a callback that tests `owner` only when the result arrives, as it may be
 * gone by then.
 */
#include "battle/screen/rewarded_ad.h"

#include "services/ads/ads_manager.h"

void ShowRewardedAd(Ref<const Object> owner, const std::string& placement,
                    std::function<void()> onReward) {
  const auto onComplete = [owner, onReward = std::move(onReward)](bool isRewarded) {
    if (isRewarded && owner) onReward();
  };
  AdsManager::Instance().ShowRewardedVideo(onComplete, placement);
}
