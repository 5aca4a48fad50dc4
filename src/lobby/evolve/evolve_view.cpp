/*
 * Switches the evolve screen between two offers, the next age for coins or the next timeline, and
 * carries out the one the player takes. ShowViews picks the offer from the player's age, and
 * ShowEvolveOffer stores the price in _evolveCost, which coin changes and the purchase itself then
 * go by. Both purchases change the player's progress at once and refresh the screen later from a
 * callback: the popup's for an age, the star effect's for a timeline.
 */
#include "lobby/evolve/evolve_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/signals/game_signal.h"
#include "framework/widgets/custom_select_button.h"
#include "lobby/effects/age_diorama.h"
#include "lobby/evolve/effect_travel.h"
#include "lobby/evolve/timeline_popup.h"
#include "lobby/upgrades/coin_purchase.h"
#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"
#include "model/player/purse.h"
#include "services/remote/q_remote.h"

namespace {

int OwnAge() { return PlayerModel::PlayerAgeInfo().currentUnlockAge; }

}  // namespace

void AgeItem::ShowViews(const GenesisData& age) {
  ageIconIm->SetSprite(age.ageIcon);
  ageNameTxt->SetText(age.ageName);
}

void EvolveView::Start() {
  evolveBtn->onClick.AddListener(this, &EvolveView::EvolveAge);
  infoAge->onClick.AddListener(this, &EvolveView::ShowViewInfoAge);
  unlockTimeLineBtn->onClick.AddListener(this, &EvolveView::OnUnlockTimeline);
}

void EvolveView::OnEnable() {
  PlayerModel::PlayerCoin().onValueChange.AddListener(this, &EvolveView::OnCoinsChange);
}

// ShowEvolveOffer asks the purse anew, so it does not depend on coin changes missed while the view
// was disabled.
void EvolveView::OnDisable() { PlayerModel::PlayerCoin().onValueChange.RemoveListeners(this); }

bool EvolveView::MaxAges() const {
  // Ages count from zero: with six ages, age 5 gives 5 + 1 >= 6 and is the last, while age 4 is
  // not.
  return OwnAge() + 1 >= std::ssize(ageData->GetCurrentTimeline().ages);
}

void EvolveView::ShowViews() {
  Open();
  const bool isLastAge = MaxAges();
  groupObjThis->SetActive(!isLastAge);
  unlockTimeLine->SetActive(isLastAge);
  if (isLastAge) {
    ViewsUnlockTimeLine();
  } else {
    ShowEvolveOffer();
  }
  GameSignal::UI().OnUpdateGeneralHeader.Dispatch("Evolution");
}

void EvolveView::ShowEvolveOffer() {
  const int age = OwnAge();
  // Age(age + 1) is there to be read because ShowViews comes this way only when MaxAges is false.
  _evolveCost = ageData->Age(age + 1).EvolveCost();
  evolvePriceTxt->SetText("<size=60><sprite index=0></size>" +
                          _evolveCost.FormatStringWithInteger());
  evolveBtn->SetIsSelect(Purse::Coins().Covers(_evolveCost));
  currentAgeItem->ShowViews(ageData->Age(age));
  nextAgeItem->ShowViews(ageData->Age(age + 1));
  currentDiorama->Show(age);
  nextDiorama->Show(age + 1);
}

// Compares with the price already stored. An exact match is enough: 500 coins select the button at
// a price of 500.
void EvolveView::OnCoinsChange(KRNumber coins) { evolveBtn->SetIsSelect(coins >= _evolveCost); }

void EvolveView::ViewsUnlockTimeLine() {
  unlockTimeLineBtn->SetIsSelect(PlayerModel::PlayerAgeInfo().isWinMaxAge);
}

void EvolveView::EvolveAge() {
  // A copy, because the popup's callback runs ShowViews, which can overwrite _evolveCost with the
  // following age's price, while the log needs the price of this purchase.
  const KRNumber cost = _evolveCost;
  if (!HasCoinsOrOfferExchange(cost)) return;

  AudioManager::Instance().PlayAudio(AudioType::GenesisEvolve);
  // With 800 coins and a cost of 500, the reset leaves 0 and the plain purchase 300.
  if (quorix::QuorixConfig::Instance<QRemote>().reset_gold_after_evolve) {
    Purse::Coins().Clear();
  } else {
    Purse::Coins().Spend(cost);
  }
  PlayerModel::PlayerAgeInfo().EvolveAge();
  // Must follow the call above, so that OwnAge is already the new age here and in the popup.
  GameSignal::Battle().EvolveAge.Dispatch(OwnAge());
  TimelinePopup::OpenViewAsync([self = Ref(this)](TimelinePopup& popup) {
    popup.ShowActionEvolve(OwnAge(), [self] { self->ShowViews(); });
  });
  LogCoinsSpent(cost);
}

void EvolveView::OnUnlockTimeline() {
  PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  // The condition that selects the button is checked again before any coins are cleared.
  if (!progress.isWinMaxAge) return;

  AudioManager::Instance().PlayAudio(AudioType::GenesisEvolve);
  Purse::Coins().Clear();
  progress.UnlockTimeline();
  effectTravel->OnStar([this] { OnArrival(); });
}

void EvolveView::OnArrival() {
  // A player who has left during the flight is not called back.
  if (GetNode().IsActiveInHierarchy()) {
    ShowViews();
    OnOpen();
  }
  // Stands outside the check because the timeline has been unlocked even if the screen is no
  // longer visible.
  GameSignal::Battle().EvolveAge.Dispatch(OwnAge());
}

void EvolveView::ShowViewInfoAge() {
  AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
  TimelinePopup::OpenViewAsync([](TimelinePopup& popup) { popup.ShowView(); });
}

void EvolveView::Test() {
  PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  progress.currentTimeline = 0;
  progress.currentUnlockAge = PlayerAgeInfo::AGE_COUNT;
  progress.isWinMaxAge = true;
}
