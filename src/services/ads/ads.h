#pragma once

#include <functional>
#include <string>

/// `IAds` is what the ads facade asks of an adapter to one ad service. An adapter answers false
/// and does nothing for the formats that its service lacks.

class IAdsLogger;

using AdCallback = std::function<void()>;
using RewardedCallback = std::function<void(bool isRewarded)>;

class IInitialAds {
 public:
  virtual ~IInitialAds() = default;
  virtual void Initialize() = 0;

  IAdsLogger* Logger() const { return _logger; }
  /// The facade owns the logger.
  void SetLogger(IAdsLogger* logger) { _logger = logger; }

 private:
  IAdsLogger* _logger = nullptr;
};

class ICheckValidAds {
 public:
  virtual ~ICheckValidAds() = default;
  virtual bool IsBannerAvailable() const { return false; }
  virtual bool IsInterstitialAvailable() const { return false; }
  virtual bool IsRewardedVideoAvailable() const { return false; }
  virtual bool IsAppOpenAdsAvailable() const { return false; }
};

class IShowAds {
 public:
  virtual ~IShowAds() = default;
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void DestroyBanner() {}
  virtual void ShowInterstitial(AdCallback /*onComplete*/, const std::string& /*where*/) {}
  virtual void ShowRewardedVideo(RewardedCallback /*onComplete*/, const std::string& /*where*/) {}
  virtual void ShowAppOpenAds(AdCallback /*onComplete*/) {}
};

class IRequestAds {
 public:
  virtual ~IRequestAds() = default;
  virtual void RequestBanner() {}
  virtual void RequestInterstitial() {}
  virtual void RequestRewardedVideo() {}
  virtual void RequestAppOpenAds() {}
};

class IAds : public IInitialAds, public ICheckValidAds, public IShowAds, public IRequestAds {
 public:
  explicit IAds(int orderExecute) : _orderExecute(orderExecute) {}

  /// The adapter with the highest order is asked first.
  int OrderExecute() const { return _orderExecute; }
  void SetOrderExecute(int order) { _orderExecute = order; }
  virtual void SetAfterCheckGDPR() {}

 private:
  int _orderExecute;
};
