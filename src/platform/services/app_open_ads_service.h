/// The service of the full-screen ads that greet a returning player. Main thread only; its answers
/// come later, never from inside a call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

/// What one showing of an ad earned.
struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

  std::int64_t micros = 0;  // millionths of the currency's unit
  std::string currencyCode;
  Precision precision = Precision::Unknown;
};

/// A loaded app-open ad, good for one showing. It may be destroyed from inside its own events,
/// and then raises nothing more.
class AppOpenAd {
 public:
  std::function<void()> onClosed;
  std::function<void()> onShowFailed;
  std::function<void(const AdValue&)> onPaid;

  virtual ~AppOpenAd() = default;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
  /// The network that served it.
  virtual std::string SourceName() const = 0;
};

class AppOpenAdsService {
 public:
  /// Either an ad, or the reason why there is none.
  using LoadAnswer = std::function<void(std::unique_ptr<AppOpenAd> ad, const std::string& error)>;

  virtual ~AppOpenAdsService() = default;

  virtual void Start(std::function<void()> onReady) = 0;
  virtual void Load(const std::string& unitId, LoadAnswer onLoaded) = 0;
};
