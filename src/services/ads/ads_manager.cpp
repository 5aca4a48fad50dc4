/*
 * Routes requests for ads to the first adapter that has one ready, and keeps the mark that says an
 * ad is on screen. `Start` collects and sorts the adapters, and `Initialize` then gives them a
 * logger and starts them. A full-screen show wraps the caller's callback, so that its completion
 * also begins the delayed clearing of the mark. When skipping applies, no adapter is asked:
 * rewarded and interstitial requests complete at once, and the others do nothing.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/core/per_run.h"
#include "framework/device/device_facts.h"
#include "framework/overlays/toast.h"
#include "framework/signals/game_signal.h"
#include "services/consent/cmp_wrapper.h"

namespace {

// Kept per run rather than in the component, so the static getters need no instance.
struct LatestAds {
  bool isOnShowAd = false;
  std::string rewardAdLog;
  std::string interAdLog;
};

LatestAds& Latest() { return PerRun<LatestAds>(); }

}  // namespace

bool AdsManager::IsOnShowAd() { return Latest().isOnShowAd; }
const std::string& AdsManager::RewardAdLog() { return Latest().rewardAdLog; }
const std::string& AdsManager::InterAdLog() { return Latest().interAdLog; }
bool AdsManager::IsEditor() { return GameUtils::IsEditor(); }

void AdsManager::Start() {
  for (IAds* adapter : GetNode().GetAllInChildren<IAds>()) _ads.emplace_back(adapter);
  // Sorts from the highest order down. Adapters of equal order keep the sequence in which they
  // were found.
  std::ranges::stable_sort(_ads, std::greater(), [](Ref<IAds> ads) { return ads->OrderExecute(); });
  _isNotInitialized = false;
}

void AdsManager::Initialize() {
  if (_isNotInitialized || CmpWrapper::Instance().ConsentCheckFailed()) return;
  _logger = LoggerFactory::CreateLogger(loggerType);
  // All adapters get the logger before the first one starts, since starting may already lead to
  // reports. They hold a bare pointer, so a new logger must be handed out again.
  for (Ref<IAds> adapter : _ads) adapter->SetLogger(Logger());
  for (Ref<IAds> adapter : _ads) {
    adapter->SetAfterCheckGDPR();
    adapter->Initialize();
  }
}

void AdsManager::ShowRewardedVideo(RewardedCallback onComplete, const std::string& where) {
  if (_isNotInitialized) return;
  Latest().rewardAdLog = where;
  if (IsSkipping()) {
    // Counts as a watched ad: the callback gets true and the reward signal goes out.
    BeginRewardedAd(std::move(onComplete))(true);
  } else if (IAds* adapter = FirstWith(&IAds::IsRewardedVideoAvailable)) {
    // The mark is set while the argument is built, before the adapter is called.
    adapter->ShowRewardedVideo(BeginRewardedAd(std::move(onComplete)), where);
  } else {
    Toast::Show("No ads available. Try again!");
  }
}

void AdsManager::ShowInterstitial(AdCallback onComplete, const std::string& where) {
  if (_isNotInitialized) return;
  Latest().interAdLog = where;
  if (IsSkipping()) {
    // The wrapper is called on the spot, so the mark is set and its clearing scheduled in one go.
    BeginAd(std::move(onComplete))();
  } else if (IAds* adapter = FirstWith(&IAds::IsInterstitialAvailable)) {
    adapter->ShowInterstitial(BeginAd(std::move(onComplete)), where);
  }
}

void AdsManager::ShowAppOpenAds(AdCallback onComplete) {
  if (IsSkipping()) return;
  if (IAds* adapter = FirstWith(&IAds::IsAppOpenAdsAvailable)) {
    adapter->ShowAppOpenAds(BeginAd(std::move(onComplete)));
  }
}

// The mark is set now and not when the returned function runs. An adapter that never runs that
// function must call `OnAdEnded` itself, or the mark stays.
AdCallback AdsManager::BeginAd(AdCallback onComplete) {
  MarkOnScreen();
  return [this, onComplete = std::move(onComplete)] {
    if (onComplete) Guarded(Name(), onComplete);
    OnAdEnded();
  };
}

RewardedCallback AdsManager::BeginRewardedAd(RewardedCallback onComplete) {
  MarkOnScreen();
  return [this, onComplete = std::move(onComplete)](bool isRewarded) {
    if (onComplete) Guarded(Name(), [&] { onComplete(isRewarded); });
    OnAdEnded();
    // Sent after the caller's own callback, so listeners see what that has changed.
    if (isRewarded) GameSignal::Ads().OnWatchRewardAdsComplete.Dispatch();
  };
}

void AdsManager::MarkOnScreen() {
  _clearOnShowAd.Kill();  // an earlier ad's end must not clear this one's mark
  Latest().isOnShowAd = true;
}

void AdsManager::OnAdEnded() {
  _clearOnShowAd.Kill();
  // Real time, so a game paused or slowed by its time scale does not hold the mark. A second end
  // before the delay is over starts it afresh.
  _clearOnShowAd = tween::DelayedCall(
      this, timeOffsetAdShown, [] { Latest().isOnShowAd = false; }, TimeKind::Real);
}

void AdsManager::ShowBanner() {
  if (IsSkipping()) return;
  if (IAds* adapter = FirstWith(&IAds::IsBannerAvailable)) adapter->ShowBanner();
}

void AdsManager::HideBanner() {
  if (IAds* adapter = FirstWith(&IAds::IsBannerAvailable)) adapter->HideBanner();
}

void AdsManager::DestroyBanner() {
  if (IAds* adapter = FirstWith(&IAds::IsBannerAvailable)) adapter->DestroyBanner();
}

bool AdsManager::IsBannerAvailable() const { return FirstWith(&IAds::IsBannerAvailable); }
bool AdsManager::IsInterstitialAvailable() const {
  return FirstWith(&IAds::IsInterstitialAvailable);
}
bool AdsManager::IsRewardedVideoAvailable() const {
  return FirstWith(&IAds::IsRewardedVideoAvailable);
}
bool AdsManager::IsAppOpenAdsAvailable() const { return FirstWith(&IAds::IsAppOpenAdsAvailable); }

// Takes the availability test as a member pointer, so one search serves all formats. Returns null
// when no adapter has an ad.
IAds* AdsManager::FirstWith(bool (ICheckValidAds::*isAvailable)() const) const {
  for (Ref<IAds> adapter : _ads) {
    const ICheckValidAds& stock = *adapter;
    // The call through the pointer is virtual and so reaches the adapter's own override.
    if ((stock.*isAvailable)()) return adapter.Get();
  }
  return nullptr;
}
