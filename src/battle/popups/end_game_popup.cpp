/*
 * Shows the result of a battle and pays its reward. ShowViews stores the result, dresses the popup
 * and may open with an interstitial. The player then leaves through ClosePopup with the plain
 * reward or through CollectX2 with twice as much. Both go through Collect, which pays, announces
 * the end of the battle, runs the follow-ups and closes. _isCollect stays set from that payment
 * until the next result, so a result is paid only once.
 */
#include "battle/popups/end_game_popup.h"

#include <utility>

#include "battle/control/battle_controller.h"
#include "battle/lobby_link.h"
#include "battle/screen/rewarded_ad.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/numbers/saturate.h"
#include "framework/overlays/reward_flight.h"
#include "framework/signals/game_signal.h"
#include "framework/widgets/select_views.h"
#include "model/player/game_settings_model.h"
#include "model/player/player_model.h"
#include "model/player/purse.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_utils.h"
#include "services/remote/firebase_remote_config.h"
#include "services/remote/q_remote.h"

namespace {

/// With phases, a win asks for a rating only when it has finished an age.
bool IsRatingDue() {
  const PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  return GameSettingsModel::Instance().IsCanShowRateToDay() &&
         progress.currentUnlockAge >= FirebaseRemoteConfig::Instance().show_app_review_at_level &&
         (!BattleController::EnablePhaseLevel() || progress.currentPhaseType == PhaseType::Phase_1);
}

void ShowInterstitial(bool isVictory) {
  AdsManager::Instance().ShowInterstitial(nullptr,
                                          isVictory ? "inter_win_popup" : "inter_lose_popup");
}

}  // namespace

void EndGamePopup::Start() {
  collectX2Btn->onClick.AddListener(this, &EndGamePopup::CollectX2);
  closeBtn->onClick.AddListener(this, &EndGamePopup::ClosePopup);
}

void EndGamePopup::ShowViews(KRNumber coinDrop, bool victory, bool coin,
                             std::function<void()> whenClose) {
  ++_resultNumber;
  _isCollect = false;
  _victory = victory;
  // Decided once per result: it holds back the opening ad now and opens the rating popup in
  // WhenClose later.
  _isShowRateUs = victory && IsRatingDue();
  _whenClose = std::move(whenClose);
  _coin = coin;
  // Only coins have this floor: a campaign battle with 0 pays 8, while 0 gems stay 0.
  _coinDrop = coin && coinDrop <= KRNumber::Zero() ? KRNumber(CONSOLATION_COINS) : coinDrop;

  closeBtn->GetNode().SetActive(false);
  // The popup is used again for later results; a delay left from the last one would show the close
  // button too early.
  _tween.Kill();
  // Runs on real time, so a paused or sped-up game doesn't change the wait.
  _tween = tween::DelayedCall(
      this, CLOSE_BUTTON_DELAY, [this] { closeBtn->GetNode().SetActive(true); }, TimeKind::Real);

  ShowResult();
  ShowReward();
  ShowOpeningAd();
}

void EndGamePopup::ShowResult() {
  bg->SetIsSelect(_victory);
  mainContent->SetIsSelect(_victory);
  victoryBanner->SetActive(_victory);
  loseBanner->SetActive(!_victory);
  AudioManager::Instance().PlayAudio(_victory ? AudioType::Win : AudioType::Lose);
}

void EndGamePopup::ShowReward() {
  coinCollectTxt->GetNode().SetActive(_coin);
  leafCollectTxt->GetNode().SetActive(!_coin);
  if (_coin) {
    coinCollectTxt->SetText(fmt::format("<size=80><sprite index=0></size> {}", _coinDrop));
  } else {
    leafCollectTxt->SetText(fmt::format("<size=90><sprite index=0></size> {}", _coinDrop));
  }
  headerTxt->SetText(_coin ? "Coins Collect" : "Gems Collect");
  // Nothing to double, so no ad is offered; this can happen only with gems, as coins have their
  // floor.
  collectX2Btn->GetNode().SetActive(_coinDrop > KRNumber::Zero());
}

void EndGamePopup::ShowOpeningAd() const {
  const QRemote& remote = quorix::QuorixConfig::Instance<QRemote>();
  const bool isDue = remote.show_inter_before_endgame &&
                     PlayerModel::PlayerBattleCount().Value() >= remote.level_start_show_inter;
  // A win that will ask for a rating opens without an ad.
  if (isDue && !_isShowRateUs) ShowInterstitial(_victory);
}

void EndGamePopup::ClosePopup() {
  if (_isCollect) return;
  Collect(_coinDrop);
  if (_victory && BattleController::Instance().CurrentPhaseType() == PhaseType::Phase_3) {
    ShowInterstitial(_victory);
  }
  LogEarning(_coinDrop);
}

void EndGamePopup::CollectX2() {
  if (_isCollect) return;
  // The player can still press close before the ad pays out, or a new result may have come by
  // then. The flag catches the first case and the captured number the second.
  ShowRewardedAd(this, "rew_x2_coin", [this, result = _resultNumber] {
    if (_isCollect || result != _resultNumber) return;
    const KRNumber doubled = _coinDrop * 2.f;
    Collect(doubled);
    LogEarning(doubled);
  });
}

void EndGamePopup::Collect(KRNumber amount) {
  // Set before anything else, because the signal and the follow-ups below run other code, which
  // must not be able to collect again.
  _isCollect = true;
  const Purse purse = _coin ? Purse::Coins() : Purse::Gems();
  purse.Add(amount);
  GameSignal::Battle().OnEndBattle.Dispatch();
  WhenClose();
  Close();
}

void EndGamePopup::WhenClose() {
  // Emptied before the call, so the action runs at most once, even if it leads back here.
  if (const auto action = std::exchange(_whenClose, nullptr)) action();
  if (_coinDrop > KRNumber::Zero()) {
    ItemMoveToDestinationSpawner::SpawnItems(_coin ? SpawnItemType::Coin : SpawnItemType::Gem);
  }
  if (_isShowRateUs) LobbyLink::Current().openRateUsPopup();
}

void EndGamePopup::LogEarning(KRNumber amount) const {
  // The reward can outgrow a 64-bit integer, so it is clamped to the largest one for the log.
  FirebaseUtils::LogEarnVirtualCurrency(_coin ? PlayerCurrencyType::Coin : PlayerCurrencyType::Gem,
                                        SaturateTo<std::int64_t>(amount.ToFloat()));
}
