/*
 * Lets the player step through the boss levels reached so far and starts the chosen one. Each time
 * the popup is enabled, it goes back to the highest level and reads the keys afresh. Battle checks
 * for a key and, if the next one needs an ad, runs BattleDungeon only as the ad's reward.
 */
#include "battle/popups/choose_difficulty_popup.h"

#include "battle/control/battle_controller.h"
#include "battle/lobby_link.h"
#include "battle/modes/boss_data.h"
#include "battle/popups/dungeon_keys.h"
#include "battle/screen/game_play_screen.h"
#include "battle/screen/rewarded_ad.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "model/player/player_model.h"

namespace {

int HighestLevel() { return PlayerModel::PlayerAgeInfo().currentBossAge; }

}  // namespace

void ChooseDifficultyPopup::OnEnable() {
  _currentDifficulty = HighestLevel();
  ShowSelectDifficultyButton();
  SetPlayerKeyInfo();
}

void ChooseDifficultyPopup::Start() {
  reduceBtn->onClick.AddListener(this, &ChooseDifficultyPopup::OnReduce);
  increaseBtn->onClick.AddListener(this, &ChooseDifficultyPopup::OnIncrease);
  battleBtn->onClick.AddListener(this, &ChooseDifficultyPopup::Battle);
  closeBtn->onClick.AddListener(this, &ChooseDifficultyPopup::Close);
}

void ChooseDifficultyPopup::ShowSelectDifficultyButton() {
  // The only bounds on the level: OnReduce and OnIncrease don't check, and rely on their button
  // being hidden at 0 and at the highest level.
  reduceBtn->GetNode().SetActive(_currentDifficulty > 0);
  increaseBtn->GetNode().SetActive(_currentDifficulty < HighestLevel());
  // Levels count from 0 but are shown from 1, so level 0 reads "1"; the reward is looked up with
  // the unshifted number.
  difficultyTxt->SetText(std::to_string(_currentDifficulty + 1));
  rewardTxt->SetText(BossData::GetLeafReward(_currentDifficulty).ToString());
}

void ChooseDifficultyPopup::SetPlayerKeyInfo() {
  notEnoughKey->SetActive(!PlayerModel::PlayerKeyInfo().CheckKey());
  rewardOnChesTxt->SetText(KeysLeftText());
  SetIconKey(!NextKeyNeedsAd());
}

void ChooseDifficultyPopup::SetIconKey(bool isFreeKey) {
  chestIcon->SetActive(isFreeKey);
  adsIcon->SetActive(!isFreeKey);
}

void ChooseDifficultyPopup::OnReduce() {
  --_currentDifficulty;
  ShowSelectDifficultyButton();
}

void ChooseDifficultyPopup::OnIncrease() {
  ++_currentDifficulty;
  ShowSelectDifficultyButton();
}

void ChooseDifficultyPopup::Battle() {
  if (!PlayerModel::PlayerKeyInfo().CheckKey()) return;
  // The button itself is laid out silent, so a press without a key makes no sound.
  AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
  // The icon set by SetIconKey also decides the way in, so the player gets what the button area
  // showed.
  if (adsIcon->IsActive()) {
    ShowRewardedAd(this, "rew_dungeon_key", [this] { BattleDungeon(); });
  } else {
    BattleDungeon();
  }
}

void ChooseDifficultyPopup::BattleDungeon() {
  if (BattleController::Instance().isBattle) return;  // the ad's reward has come too late
  LobbyLink::Current().gotoHome();
  const Ref screen = Scenes::ActiveRoot().GetInChildren<GamePlayScreen>();
  screen->StartBattleBoss(_currentDifficulty);
  Close();
}
