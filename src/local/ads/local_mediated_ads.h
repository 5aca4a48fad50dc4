#pragma once

#include "engine/core/ref.h"
#include "platform/services/mediated_ads_service.h"

class Node;

/// Serves test cards in place of mediated ads. With "local.ads" at "none" nothing loads; at "fail"
/// ads load and then fail to show.
class LocalMediatedAds : public MediatedAdsService {
 public:
  void SetConsent(bool isGiven) override;
  void SetMetadata(const std::string& key, const std::string& value) override;
  void TrackNetworkState(bool /*isOn*/) override {}
  void ValidateIntegration() override {}
  void SetUserId(const std::string& /*id*/) override {}
  void Start(const std::string& appKey, Listener listener) override;
  void SetPaused(bool /*isPaused*/) override {}

  bool IsRewardedVideoReady() const override { return _isRewardedVideoReady; }
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(const std::string& placement) override;

  bool IsInterstitialReady() const override { return _isInterstitialReady; }
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placement) override;

  void LoadBanner(BannerPosition position, bool isAdaptive) override;
  void HideBanner() override;
  void DestroyBanner() override;

 private:
  void Raise(MediationEvent event);
  void RaiseImpression(const char* adUnit, const std::string& placement, double revenue);

  Listener _listener;
  bool _isRewardedVideoReady = false;
  bool _isInterstitialReady = false;
  Ref<Node> _banner;
};
