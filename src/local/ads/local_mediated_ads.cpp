/*
 * Plays a mediated ad service with test cards, reporting to one listener and noting requests in
 * the outbox. Start stores that listener, so it has to come before the calls that raise events. A
 * load sets a ready flag after a delay; a show clears it, raises the opening and the impression,
 * and leaves the closing to the end of the LocalAd. Rewarded videos are restocked without being
 * asked for, while an interstitial needs a load for each show. One banner node is kept, hidden and
 * shown again until it is destroyed.
 */
#include "local/ads/local_mediated_ads.h"

#include <utility>

#include "engine/runtime.h"
#include "local/ads/local_ad.h"
#include "local/local_answers.h"
#include "platform/json/json_record.h"
#include "platform/platform.h"

using enum MediationEvent;

namespace {

// US dollars an impression.
constexpr double REWARDED_REVENUE = 0.012;
constexpr double INTERSTITIAL_REVENUE = 0.006;
constexpr double BANNER_REVENUE = 0.0004;

bool Loads() { return Runtime::Host().settings.local.ads != Settings::Local::Ads::None; }
bool Shows() { return Runtime::Host().settings.local.ads == Settings::Local::Ads::Fill; }

// The answers given here capture the service itself, so it must outlive those still waiting.
void AfterLoading(std::function<void()> answer) {
  LocalAnswers::OnMainThread(std::move(answer), LocalAnswers::LATENCY);
}

}  // namespace

void LocalMediatedAds::SetConsent(bool isGiven) {
  Runtime::Host().outbox.Append("ads", "consent", {{"given", isGiven}});
}

void LocalMediatedAds::SetMetadata(const std::string& key, const std::string& value) {
  Runtime::Host().outbox.Append("ads", "metadata", {{key, value}});
}

void LocalMediatedAds::Start(const std::string& /*appKey*/, Listener listener) {
  _listener = std::move(listener);
  Runtime::Host().outbox.Append("ads", "start");
  Raise(Started);
  LoadRewardedVideo();
}

void LocalMediatedAds::LoadRewardedVideo() {
  AfterLoading([this] {
    // The setting is read when the answer is due, so a change during the delay counts. This
    // already runs on the main thread, and the listener is called without Raise.
    _isRewardedVideoReady = Loads();
    _listener.onEvent(Loads() ? RewardedAvailable : RewardedUnavailable);
  });
}

void LocalMediatedAds::ShowRewardedVideo(const std::string& placement) {
  // The flag is cleared before the setting is looked at, so a failed show uses up the video too,
  // and the reload brings the next one.
  if (!std::exchange(_isRewardedVideoReady, false) || !Shows()) {
    Raise(RewardedShowFailed);
    return LoadRewardedVideo();
  }
  Raise(RewardedOpened);
  RaiseImpression(AdImpression::REWARDED_VIDEO, placement, REWARDED_REVENUE);
  LocalAd::Play("Rewarded video", [this](bool isWatched) {
    // Earning comes before closing, and a skipped video raises the closing alone.
    if (isWatched) Raise(RewardedEarned);
    Raise(RewardedClosed);
    // The next video was loaded while this one played.
    _isRewardedVideoReady = true;
    Raise(RewardedAvailable);
  });
}

void LocalMediatedAds::LoadInterstitial() {
  AfterLoading([this] {
    _isInterstitialReady = Loads();
    _listener.onEvent(Loads() ? InterstitialReady : InterstitialLoadFailed);
  });
}

void LocalMediatedAds::ShowInterstitial(const std::string& placement) {
  if (!std::exchange(_isInterstitialReady, false) || !Shows()) return Raise(InterstitialShowFailed);
  Raise(InterstitialOpened);
  Raise(InterstitialShowSucceeded);
  RaiseImpression(AdImpression::INTERSTITIAL, placement, INTERSTITIAL_REVENUE);
  LocalAd::Play("Interstitial", [this](bool) { Raise(InterstitialClosed); });
}

void LocalMediatedAds::LoadBanner(BannerPosition position, bool isAdaptive) {
  // A banner that already exists is only made visible again: its place and width stay as they
  // were, and neither a load event nor an impression is raised.
  if (_banner) return _banner->SetActive(true);
  // A banner is loaded and shown in one step, so with the setting at "fail" it already fails here.
  if (!Shows()) return Raise(BannerLoadFailed);
  _banner = AddLocalBanner(LocalScreen::TopCanvas(), position, isAdaptive);
  _banner->SetSiblingIndex(0);  // beneath the cards and sheets
  Raise(BannerLoaded);
  RaiseImpression(AdImpression::BANNER, "", BANNER_REVENUE);
}

void LocalMediatedAds::HideBanner() {
  if (_banner) _banner->SetActive(false);
}

void LocalMediatedAds::DestroyBanner() {
  // The field is emptied first, so the next LoadBanner builds a new strip.
  if (const Ref<Node> banner = std::exchange(_banner, nullptr)) banner->Destroy();
}

void LocalMediatedAds::Raise(MediationEvent event) {
  LocalAnswers::OnMainThread([this, event] { _listener.onEvent(event); });
}

void LocalMediatedAds::RaiseImpression(const char* adUnit, const std::string& placement,
                                       double revenue) {
  Runtime::Host().outbox.Append("ads", adUnit, {{"placement", placement}});
  const AdImpression impression{adUnit, LocalAd::NETWORK, "test", "estimated", "US", revenue};
  LocalAnswers::OnMainThread([this, impression] { _listener.onImpression(impression); });
}
