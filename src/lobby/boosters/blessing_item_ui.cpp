/*
 * Shows one blessing and lets the player start it. `Init` redraws the whole row from the
 * blessing's record, and runs when the row is enabled, after a use and when the time runs out. In
 * between, the timer callback refreshes only the time. A press goes straight to `WhenUseBlessing`
 * if a free use is waiting, and otherwise through a rewarded video.
 */
#include "lobby/boosters/blessing_item_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/numbers/saturate.h"
#include "framework/text/duration_text.h"
#include "lobby/effects/level_bar.h"
#include "model/boosters/booster_data.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_utils.h"

void BlessingItemUI::Start() { useBtn->onClick.AddListener(this, &BlessingItemUI::OnUseBtn); }

BlessingItem& BlessingItemUI::MyBlessingItem() const { return boosterData->Blessing(boosterType); }

bool BlessingItemUI::IsUsing() const { return MyBlessingItem().IsUsing(); }

void BlessingItemUI::Init() {
  blessingValue->SetText(MyBlessingItem().GetBuffString());
  SetFillProcess();
  SetUpButton();
}

void BlessingItemUI::SetFillProcess() {
  const PlayerInfoBoosterItem& record = MyBlessingItem().PlayerBoosterItemInfo();
  levelText->SetText(std::to_string(record.currentLevel));
  ShowCardProgress(*fill, *processText, record);
}

void BlessingItemUI::SetUpButton() {
  // The blessing is given these callbacks and may call them after the row is gone, hence the check
  // in each.
  const Ref self(this);
  MyBlessingItem().AddActonTimer(
      [self] {
        if (self) self->AddCompleteEventTimer();
      },
      [self](float timeLeft) {
        if (self) self->UpdateTimerText(timeLeft);
      });

  const PlayerInfoBoosterItem& record = MyBlessingItem().PlayerBoosterItemInfo();
  UpdateTimerText(record.durationBlessing);
  // Exactly one face is shown. A running blessing hides the other two even if a free use is
  // waiting; otherwise the free flag chooses between them.
  isUsingObj->SetActive(IsUsing());
  isNotUseObj->SetActive(!IsUsing() && !record.IsHasFreeBooster());
  freeObj->SetActive(!IsUsing() && record.IsHasFreeBooster());
}

void BlessingItemUI::UpdateTimerText(float timeLeft) {
  timerText->SetText(StringUtils::FormatMinute(SaturateTo<int>(timeLeft)));
}

void BlessingItemUI::OnUseBtn() {
  AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
  // A press on a running blessing makes the click sound but spends nothing.
  if (IsUsing()) return;
  if (MyBlessingItem().PlayerBoosterItemInfo().IsHasFreeBooster()) return WhenUseBlessing();

  const auto onWatched = [self = Ref(this)](bool isPaid) {
    // The row may have gone while the video played, and an unpaid video gives nothing. The event
    // below is logged for uses paid by video, not for free ones.
    if (!isPaid || !self) return;
    self->WhenUseBlessing();
    FirebaseUtils::LogEventsAPI("blessing_buff", {{"level", self->boosterType}});
  };
  AdsManager::Instance().ShowRewardedVideo(onWatched, "rew_blessing");
}

void BlessingItemUI::WhenUseBlessing() {
  // Use the blessing first, so that `Init` reads the changed record and shows the right face.
  MyBlessingItem().Use();
  Init();
}
