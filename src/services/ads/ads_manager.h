#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tweens/tween.h"
#include "framework/singletons/mono_singleton.h"
#include "services/ads/ads.h"
#include "services/ads/ads_logger.h"

/// Every ad goes through here. The facade asks the adapters on its own object and its children,
/// in a fixed order, which of them has an ad ready, and has that one show it.
///
/// Callbacks come later, or never: let them hold a `Ref`, and take silence for "no reward".
class AdsManager : public MonoSingleton<AdsManager> {
 public:
  static constexpr const char* BANNER_AD_LOG = "banner";

  LoggerType loggerType = LoggerType::Firebase;
  bool isAutoSkipOnEditor = true;
  bool isNeedShowCmp = true;
  /// Real seconds for which an ad still counts as on screen after it has ended, so that coming
  /// back from it is not taken for a return to the app.
  float timeOffsetAdShown = 1;

  static bool IsOnShowAd();
  /// The placements of the latest requests, for the revenue records.
  static const std::string& RewardAdLog();
  static const std::string& InterAdLog();

  /// Starts the ad services, after the consent check. Does nothing when that has failed.
  void Initialize();
  IAdsLogger* Logger() const { return _logger.get(); }

  /// Calls back at most once: with true when the reward is earned, with false when the show fails.
  void ShowRewardedVideo(RewardedCallback onComplete, const std::string& where);
  /// `onComplete` may be empty.
  void ShowInterstitial(AdCallback onComplete, const std::string& where);
  void ShowAppOpenAds(AdCallback onComplete);
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  /// Adapters call this for an ad that ends without its callback.
  void OnAdEnded();

  bool IsBannerAvailable() const;
  bool IsInterstitialAvailable() const;
  bool IsRewardedVideoAvailable() const;
  bool IsAppOpenAdsAvailable() const;
  static bool IsEditor();

 private:
  void Start() override;

  IAds* FirstWith(bool (ICheckValidAds::*isAvailable)() const) const;
  bool IsSkipping() const { return isAutoSkipOnEditor && IsEditor(); }
  /// Each marks an ad as on screen and returns what to run when it completes.
  AdCallback BeginAd(AdCallback onComplete);
  RewardedCallback BeginRewardedAd(RewardedCallback onComplete);
  void MarkOnScreen();

  std::vector<Ref<IAds>> _ads;
  bool _isNotInitialized = true;
  std::unique_ptr<IAdsLogger> _logger;
  Tween _clearOnShowAd;
};
