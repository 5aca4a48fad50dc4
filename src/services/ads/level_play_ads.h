#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/services/mediated_ads_service.h"
#include "services/ads/ads.h"

/// The adapter for rewarded videos, interstitials and the banner. It decides when an interstitial
/// may show, retries failed loads ever more slowly, and reports each impression's revenue.

struct LevelPlayConfig {
  bool useTestId = false;
  std::string androidTestId;
  std::string iOSTestId;
  std::string androidUnitId;
  std::string iOSUnitId;
  int retryLoadSt = 3;
  bool showBannerAfterLoaded = false;
  BannerPosition bannerPosition = BannerPosition::Bottom;
  float minTimeBwShowInter = 90;
  /// Real seconds after the app's start before the first interstitial.
  float timeStartShowInter = 180;

  /// The app key for this platform.
  std::string ADUnitId() const;
  /// Seconds between two interstitials at the player's age.
  static float GetMinTimeBwShowInter();
};

class LevelPlayAds : public Component, public IAds {
 public:
  LevelPlayConfig adsCfg;

  LevelPlayAds() : IAds(1) {}

  void SetAfterCheckGDPR() override;
  void Initialize() override;

  bool IsBannerAvailable() const override { return _isBannerLoaded; }
  bool IsInterstitialAvailable() const override;
  bool IsRewardedVideoAvailable() const override;

  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void ShowInterstitial(AdCallback onComplete, const std::string& where) override;
  void ShowRewardedVideo(RewardedCallback onComplete, const std::string& where) override;
  void ShowAppOpenAds(AdCallback onComplete) override;

  void RequestBanner() override;
  void RequestInterstitial() override;
  void RequestRewardedVideo() override;
  void RequestAppOpenAds() override;

 private:
  void OnApplicationPause(bool isPaused) override;

  void OnEvent(MediationEvent event);
  void CompleteRewardedVideo(bool isRewarded);
  void OnInterstitialLoaded();
  void OnInterstitialShown();
  void OnInterstitialFailed();
  void OnBannerLoaded();
  void OnBannerFailed();
  void LoadBanner();
  void Retry(int& failureCount, void (LevelPlayAds::*request)());
  void Report(const char* eventName) const;

  bool _isBannerLoaded = false;
  bool _isOnLoadInter = false;
  int _reloadBannerCount = 0;
  int _reloadInterCount = 0;
  double _lastTimeWatchInter = 0;  // real seconds since the app's start
  RewardedCallback _onRewardedVideoComplete;
  AdCallback _onInterAdsComplete;
};
