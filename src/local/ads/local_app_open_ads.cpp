/*
 * Serves app-open ads as test cards that can each be shown once. Load answers after a delay with a
 * card or with an error, and Show spends the card and raises either a failure or a payment,
 * followed by the closing when the card ends. The setting is read anew at each of these steps.
 */
#include "local/ads/local_app_open_ads.h"

#include "engine/runtime.h"
#include "local/ads/local_ad.h"
#include "local/local_answers.h"
#include "platform/platform.h"

namespace {

using AdsSetting = Settings::Local::Ads;

// Millionths of a dollar, so 0.004 USD for a card.
constexpr std::int64_t REVENUE_MICROS = 4000;

class LocalAppOpenAd : public AppOpenAd, public Object {
 public:
  bool CanShow() const override { return !_isUsed; }
  std::string SourceName() const override { return LocalAd::NETWORK; }

  void Show() override {
    // Spent even if the show then fails, so another try needs a newly loaded ad.
    _isUsed = true;
    const Ref<AppOpenAd> self = this;
    if (Runtime::Host().settings.local.ads == AdsSetting::Fail) {
      return Raise(self, &AppOpenAd::onShowFailed);
    }
    Runtime::Host().outbox.Append("ads", "app_open");
    Raise(self, &AppOpenAd::onPaid, AdValue{REVENUE_MICROS, "USD", AdValue::Precision::Estimated});
    LocalAd::Play("Welcome back", [self](bool) { Raise(self, &AppOpenAd::onClosed); });
  }

 private:
  template <class Event, class... Args>
  static void Raise(Ref<AppOpenAd> ad, Event AppOpenAd::*event, Args... args) {
    LocalAnswers::OnMainThread([=] {
      // The ad's owner may have dropped it before this answer runs.
      if (!ad) return;
      const Event listener = (*ad).*event;  // a copy, as it may destroy the ad
      if (listener) listener(args...);
    });
  }

  bool _isUsed = false;
};

}  // namespace

void LocalAppOpenAds::Start(std::function<void()> onReady) {
  LocalAnswers::OnMainThread(std::move(onReady));
}

void LocalAppOpenAds::Load(const std::string& /*unitId*/, LoadAnswer onLoaded) {
  const auto answer = [onLoaded] {
    if (Runtime::Host().settings.local.ads == AdsSetting::None) return onLoaded(nullptr, "No fill");
    onLoaded(std::make_unique<LocalAppOpenAd>(), "");
  };
  LocalAnswers::OnMainThread(answer, LocalAnswers::LATENCY);
}
