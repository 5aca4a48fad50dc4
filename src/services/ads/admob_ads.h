#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/services/app_open_ads_service.h"
#include "services/ads/ads.h"

/// The adapter for the ad that greets a player who returns to the app. It keeps one ad loaded,
/// and stays silent on the very first run, during its cooldown and while another ad is on screen.
class AdmobAds : public Component, public IAds {
 public:
  bool isAutoRequestAdOpenApp = true;
  bool isAutoShowWhenChangeToForeground = true;
  float minTimeShowAppOpenAd = 45;  // scaled seconds
  std::string appOpenAdUnitId;

  AdmobAds() : IAds(0) {}

  void Initialize() override;
  bool IsAppOpenAdsAvailable() const override;
  /// Starts no cooldown.
  void ShowAppOpenAds(AdCallback onComplete) override;
  void RequestAppOpenAds() override;

 private:
  void OnApplicationPause(bool isPaused) override;

  Routine CountDownCooldown();
  void OnAdLoaded(std::unique_ptr<AppOpenAd> ad, const std::string& error);
  void OnAdEnded();
  void ReportRevenue(const AdValue& value) const;

  std::unique_ptr<AppOpenAd> _appOpenAd;
  std::int64_t _adOpenAppExpireTime = 0;  // Unix milliseconds
  AdCallback _onCompleteAppOpenAd;
  float _timeShowAd = 0;  // seconds of cooldown left
  bool _isWatchingAppState = false;
};
