/*
 * Starts the game along two chains that Start sets going side by side. One downloads the asset
 * groups and loads the main scene; the other leads from the remote values through consent and the
 * update check to the ads. They meet in two flags: _isPreCheckComplete ends the wait in
 * GotoMainScene early, and _isLeaving tells the pre-check that this scene can no longer show its
 * popup. Errors in the first chain travel as exceptions to DownloadBundles, which shows the
 * failure text.
 */
#include "lobby/loading/loading_scene.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/catalogues/addressable_data_holder.h"
#include "framework/device/device_facts.h"
#include "platform/log.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_utils.h"
#include "services/consent/cmp_wrapper.h"
#include "services/remote/firebase_remote_config.h"
#include "services/remote/force_update_popup.h"

namespace {

constexpr float PAUSE_TIME = 0.2f;  // seconds
constexpr float GLIDE_TIME = 0.2f;  // seconds
constexpr int MOST_DOTS = 3;

// Turns a failed operation into an exception, so the routines need no error paths of their own.
// Call it only when the operation has finished.
template <class T>
const T& ResultOf(const Operation<T>& operation) {
  if (!operation.Succeeded()) throw std::runtime_error(operation.Error());
  return operation.Result();
}

Routine Download(Ref<LoadingScene> scene) {
  if (scene->clearCache) Assets::ClearDownloadCache();
  const auto start = Assets::InitializeAsync();
  co_await start;
  ResultOf(start);

  const auto totalQuery = Assets::DownloadSizeAsync(scene->preloadingKeys);
  co_await totalQuery;
  const auto total = static_cast<float>(ResultOf(totalQuery));
  // Nothing is left to fetch. Returning here also keeps zero from becoming the divisor below.
  if (total <= 0) co_return;

  float downloaded = 0;
  for (const std::string& key : scene->preloadingKeys) {
    const auto sizeQuery = Assets::DownloadSizeAsync({key});
    co_await sizeQuery;
    const auto size = static_cast<float>(ResultOf(sizeQuery));
    if (size <= 0) continue;

    const auto download = Assets::DownloadAsync(key);
    while (!download.IsDone()) {
      co_await NextFrame();
      // Groups count by their size: with groups of 30 and 70, the first done and the second half
      // done give (30 + 0.5 * 70) / 100 = 0.65.
      scene->SetProgress((downloaded + download.Progress() * size) / total);
    }
    // The loop ends for a failed download too, so the outcome is checked before the size is
    // counted.
    ResultOf(download);
    downloaded += size;
  }
}

}  // namespace

void LoadingScene::Start() {
  FirebaseRemoteConfig::Instance().OnLoaded.AddListener(
      [self = Ref(this)] { OnRemoteConfigLoaded(self); });
  _textCt = StartRoutine(UpdateLoadingText());
  StartRoutine(DownloadBundles());
}

void LoadingScene::OnRemoteConfigLoaded(Ref<LoadingScene> self) {
  if (CmpWrapper::IsGdprShown().Value()) return CheckForceUpdate(self);
  CmpWrapper::Instance().ShowConsentPopup([self] { CheckForceUpdate(self); });
}

void LoadingScene::CheckForceUpdate(Ref<LoadingScene> self) {
  AttPermistsionRequest::RequestAttPopup();
  const ForceUpdateCfg& cfg = FirebaseRemoteConfig::Instance().forceUpdateCfg;
  const std::string version = GameUtils::GetVersion();
  const bool isLate = !self || self->_isLeaving;
  // Below the minimum version the chain ends here: no ads are started, and _isPreCheckComplete
  // stays false. The optional update is offered only while this scene can still show it; otherwise
  // the ads start directly.
  if (cfg.NeedUpdateWithMinVersion(version)) {
    (isLate ? AddLateUpdatePopup() : *self->forceUpdatePopup).ShowViewsOnlyOk(cfg);
  } else if (!isLate && cfg.NeedUpdateWithTargetVersion(version)) {
    self->forceUpdatePopup->ShowViewsWithOkCancel(cfg, [self] { InitializeAds(self); });
  } else {
    InitializeAds(self);
  }
}

void LoadingScene::InitializeAds(Ref<LoadingScene> self) {
  AdsManager::Instance().Initialize();
  // Only the flag needs the scene; the ads are initialized even when it is gone.
  if (self) self->_isPreCheckComplete = true;
}

Routine LoadingScene::DownloadBundles() {
  try {
    co_await Download(this);
    co_await GotoMainScene();
  } catch (const std::exception& error) {
    ShowFailure(error.what());
  }
}

Routine LoadingScene::GotoMainScene() {
  co_await WaitSeconds(PAUSE_TIME);
  Ref(AddressableDataHolder::Instance())->Initialize();

  SetProgressJoinScene(0);
  // With the defaults, the share grows by delta / 2 and reaches 0.7 after about 1.4 seconds.
  for (float share = 0; share < percentFakeLoad;) {
    co_await NextFrame();
    share += Time::Delta() / fakeLoadTime1;
    SetProgressJoinScene(share);
  }

  float timeLeft = maxTimeWaitRemoteData;
  // Goes on without the pre-check when the time is up. In the editor there is no wait at all.
  while (timeLeft > 0 && !_isPreCheckComplete && !GameUtils::IsEditor()) {
    co_await NextFrame();
    timeLeft -= Time::Delta();
  }
  FirebaseUtils::LogEventsAPI("loading_start");
  co_await IELoadScene();
}

Routine LoadingScene::IELoadScene() {
  const Ref<AddressableDataHolder> catalogues = AddressableDataHolder::Instance();
  // Unlike the wait before it, this one has no time limit: an open update popup holds back the
  // main scene for as long as it is active.
  while (!catalogues->Initialized() || forceUpdatePopup->GetNode().IsActive()) {
    co_await NextFrame();
  }
  if (!catalogues->AllSucceeded()) throw std::runtime_error("a catalogue did not load");

  // A load that succeeds destroys this component, and its routine with it.
  _isLeaving = true;
  const auto load = Scenes::LoadAsync(sceneGame);
  // The report hangs on the operation, since after a successful load this routine is no longer
  // there to send it.
  load.OnComplete([](const auto& done) {
    if (done.Succeeded()) FirebaseUtils::LogEventsAPI("loading_finish");
  });
  while (!load.IsDone()) {
    // The load covers the rest of the bar: half loaded, with the default share, gives 0.7 + 0.5 *
    // 0.3 = 0.85.
    SetProgressJoinScene(percentFakeLoad + load.Progress() * (1 - percentFakeLoad));
    co_await NextFrame();
  }
  // Reached when the load has failed and the scene still stands; the exception then leads to
  // ShowFailure.
  ResultOf(load);
}

Routine LoadingScene::UpdateLoadingText() {
  for (int step = 0;; ++step) {
    // Steps 0, 1, 2, 3 give one, two, three and again one dot.
    txtLoading->SetText("Loading" + std::string(step % MOST_DOTS + 1, '.'));
    co_await WaitSeconds(interval);
  }
}

void LoadingScene::SetProgress(float share) {
  SetProgressIm(share);
  ShowPercent(share);
}

void LoadingScene::SetProgressIm(float share) {
  // An older glide would go on pulling the bar toward its own share.
  _imTween.Kill();
  _imTween = tween::Fill(imProgress, share, GLIDE_TIME);
}

void LoadingScene::SetProgressJoinScene(float share) {
  // A glide left over from the downloads would overwrite the amount set here.
  _imTween.Kill();
  imProgress->SetFillAmount(share);
  ShowPercent(share);
}

void LoadingScene::ShowPercent(float share) {
  // The cast cuts off the fraction, so 0.999 shows as 99% and 100% appears only at a full share.
  txtProgress->SetText(fmt::format("{}%", static_cast<int>(100 * share)));
}

void LoadingScene::ShowFailure(const std::string& error) {
  Log::Error("The game did not load: {}", error);
  // The text routine has to stop first, or its next step would replace the message.
  _textCt.Stop();
  txtLoading->SetText("The game could not be loaded.\nPlease restart or reinstall it.");
}
