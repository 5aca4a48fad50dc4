/// The service that picks rewarded videos, interstitials and banners among several ad networks.
/// Main thread only; its events come later, never from inside a call.
#pragma once

#include <functional>
#include <optional>
#include <string>

enum class MediationEvent {
  Started,
  RewardedAvailable,
  RewardedUnavailable,
  RewardedOpened,
  RewardedShowFailed,
  RewardedEarned,
  RewardedClicked,
  RewardedClosed,
  InterstitialReady,
  InterstitialLoadFailed,
  InterstitialOpened,
  InterstitialShowSucceeded,
  InterstitialShowFailed,
  InterstitialClicked,
  InterstitialClosed,
  BannerLoaded,
  BannerLoadFailed,
  BannerClicked,
};

/// One ad that was seen.
struct AdImpression {
  static constexpr const char* REWARDED_VIDEO = "rewarded_video";
  static constexpr const char* INTERSTITIAL = "interstitial";
  static constexpr const char* BANNER = "banner";

  std::string adUnit;  // the format, usually one of the three above
  std::string adNetwork;
  std::string instanceName;
  std::string precision;
  std::string country;
  std::optional<double> revenue;  // US dollars
};

enum class BannerPosition { Top, Bottom };

class MediatedAdsService {
 public:
  struct Listener {
    std::function<void(MediationEvent)> onEvent;
    std::function<void(const AdImpression&)> onImpression;
  };

  virtual ~MediatedAdsService() = default;

  virtual void SetConsent(bool isGiven) = 0;
  virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
  virtual void TrackNetworkState(bool isOn) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void SetUserId(const std::string& id) = 0;
  /// From here on it keeps a rewarded video loaded by itself.
  virtual void Start(const std::string& appKey, Listener listener) = 0;
  virtual void SetPaused(bool isPaused) = 0;

  virtual bool IsRewardedVideoReady() const = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  /// Loads a banner of the standard size and shows it. One that is loaded already is only shown.
  virtual void LoadBanner(BannerPosition position, bool isAdaptive) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};
