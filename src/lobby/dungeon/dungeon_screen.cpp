/*
 * Runs the dungeon card and its tab. `CheckOpenMode` picks the open or the locked face from the
 * player's progress and refreshes the keys only on the open one.
 */
#include "lobby/dungeon/dungeon_screen.h"

#include "battle/popups/choose_difficulty_popup.h"
#include "battle/popups/dungeon_keys.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/signals/game_signal.h"
#include "model/player/player_model.h"

void ModeDungeon::Awake() {
  openPopUpSelectDif->onClick.AddListener(this, &ModeDungeon::OpenChooseDifficultyPopup);
}

void ModeDungeon::CheckOpenMode() {
  const PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  // With `ageUnlock` 2, a player at age 1 of timeline 0 finds it locked, while one at age 0 of
  // timeline 1 finds it open.
  const bool isOpen =
      ageUnlock <= static_cast<float>(progress.currentUnlockAge) || progress.currentTimeline > 0;
  mode->SetActive(isOpen);
  lockMode->SetActive(!isOpen);
  if (!isOpen) return;

  SetIconKey(!NextKeyNeedsAd());
  keyInforTxt->SetText(KeysLeftText());
}

void ModeDungeon::SetIconKey(bool active) {
  keyIcon->SetActive(active);
  keyAdsIcon->SetActive(!active);
}

void ModeDungeon::OpenChooseDifficultyPopup() { ChooseDifficultyPopup::OpenViewAsync(); }

void DungeonScreen::ShowViews() {
  Open();
  GameSignal::UI().OnUpdateGeneralHeader.Dispatch("Dungeons");
}
