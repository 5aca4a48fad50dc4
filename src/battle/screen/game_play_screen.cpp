/*
 * Switches the home tab between waiting and battle, and turns its buttons into signals for the
 * battle. The selection lives in `_currentGenesis` and `_currentPhase`; a change of age passes
 * through `ShowSelectBattleButton`, which also sets the phase anew. A start shows the battle state
 * and dispatches `OnStartBattle`. The way back is `OnEndBattle`, which this screen hears itself
 * and answers with `ShowWaitingBattle`.
 */
#include "battle/screen/game_play_screen.h"

#include "battle/control/battle_controller.h"
#include "battle/crystals/crystal_controller.h"
#include "battle/hud/battle_mediator.h"
#include "battle/kill_progress/level_progress.h"
#include "battle/lobby_link.h"
#include "battle/modes/base_game_mode.h"
#include "battle/modes/boss_data.h"
#include "battle/popups/end_game_popup.h"
#include "battle/popups/exit_battle_popup.h"
#include "battle/screen/phase_btn.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/signals/game_signal.h"
#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"
#include "services/analytics/firebase_utils.h"

namespace {

// The highest enemy age that can be selected, and the one selected by default.
int BattleAge() { return PlayerModel::PlayerAgeInfo().currentBattleAge; }

}  // namespace

void GamePlayScreen::OnEnable() {
  GameSignal::Battle().OnEndBattle.AddListener(this, &GamePlayScreen::ShowWaitingBattle);
  GameSignal::UI().OnClickPhaseBtn.AddListener(this, &GamePlayScreen::OnClickPhaseBtn);
  GameSignal::UI().OnUpdateWaveType.AddListener(this, &GamePlayScreen::OnUpdateWaveType);
  LobbyLink::Current().onDailyRewardUpdate.AddListener(this, &GamePlayScreen::OnDailyRewardUpdate);
  // Signals sent while the screen was disabled went unheard, so both states are read afresh.
  OnDailyRewardUpdate();
  OnUpdateWaveType();
}

// Has to mirror `OnEnable`: a listener left behind would be called on a disabled screen and added
// twice at the next enabling.
void GamePlayScreen::OnDisable() {
  GameSignal::Battle().OnEndBattle.RemoveListeners(this);
  GameSignal::UI().OnClickPhaseBtn.RemoveListeners(this);
  GameSignal::UI().OnUpdateWaveType.RemoveListeners(this);
  LobbyLink::Current().onDailyRewardUpdate.RemoveListeners(this);
}

void GamePlayScreen::Start() {
  battleBtn->onClick.AddListener(this, &GamePlayScreen::StartBattle);
  nextBtn->onClick.AddListener(this, &GamePlayScreen::NextGenesisBattle);
  prevBtn->onClick.AddListener(this, &GamePlayScreen::PrevGenesisBattle);
  exitBattle->onClick.AddListener(this, &GamePlayScreen::OnExitBattleBtn);
  dailyRewardBtn->onClick.AddListener(this, &GamePlayScreen::ShowDailyReward);
  boosterBtn->onClick.AddListener(this, &GamePlayScreen::OnBoosterBtn);
}

// `Open` comes before the signals, because the phase buttons listen only while they are enabled.
// The old selection is saved first, since `ShowWaitingBattle` overwrites it.
void GamePlayScreen::ShowViews() {
  const int lastSelected = _currentGenesis;
  Open();
  ShowWaitingBattle();
  GameSignal::Battle().OnChangeGameMode.Dispatch(GameModeType::Campaign);

  // The player may have left the tab with an earlier age's crystal on the field.
  CrystalController& crystals = CrystalController::Instance();
  // With a battle age of 3 and age 1 selected earlier, the selection jumps back to 3 and the
  // crystal of age 1 is replaced. Without a crystal on the field there is nothing to replace.
  if (lastSelected != _currentGenesis && crystals.EnemyCrystal()) {
    crystals.SpawnEnemyCrystal(_currentGenesis);
  }
}

void GamePlayScreen::ShowWaitingBattle() {
  _currentGenesis = BattleAge();
  ShowState(false);
  ShowSelectBattleButton();
}

// The daily reward and the exit button stand outside the two state nodes, so they have to be
// switched separately.
void GamePlayScreen::ShowState(bool isBattle) {
  waitStateGo->SetActive(!isBattle);
  battleGo->SetActive(isBattle);
  exitBattleGo->SetActive(isBattle);
  dailyRewardGo->SetActive(!isBattle);
}

// Plays the click itself, because the arrows are silent. With a battle age of 2, selecting 2 hides
// the next arrow and selecting 0 hides the previous one.
void GamePlayScreen::ShowSelectBattleButton() {
  AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
  nextBtn->GetNode().SetActive(_currentGenesis < BattleAge());
  prevBtn->GetNode().SetActive(_currentGenesis > 0);
  GameSignal::Battle().OnChangeSelectGenesisBattle.Dispatch(_currentGenesis);
  // Called directly, not dispatched: the phase buttons have just been told of the new age by the
  // signal above.
  OnClickPhaseBtn(PhaseBtn::DefaultPhase(_currentGenesis));
}

void GamePlayScreen::ShowGenesisAgeName() {
  const std::string& ageName = AllTimelineData::GetInstance().Age(_currentGenesis).ageName;
  // Ages count from 0 but are shown from 1, so index 2 reads as 3.
  const std::string label = fmt::format("{0}\n<color=yellow>{1}-{2}</color>", ageName,
                                        _currentGenesis + 1, static_cast<int>(_currentPhase));
  for (const Ref<Text>& text : ageNameTxt) text->SetText(label);
}

void GamePlayScreen::SelectGenesis(int age) {
  // Holds the range even if an arrow is pressed at its end: -1 becomes 0.
  _currentGenesis = std::clamp(age, 0, BattleAge());
  ShowSelectBattleButton();
  CrystalController::Instance().SpawnEnemyCrystal(_currentGenesis);
}

void GamePlayScreen::OnClickPhaseBtn(PhaseType phase) {
  _currentPhase = phase;
  ShowGenesisAgeName();
}

void GamePlayScreen::OnUpdateWaveType() {
  groupPhaseLevel->SetActive(BattleController::EnablePhaseLevel());
}

void GamePlayScreen::StartBattle() {
  ShowState(true);
  _gameModeType = GameModeType::Campaign;
  // The units offered are those of the player's age; `_currentGenesis` is the enemy's.
  spawnMediator->ShowViews(AllTimelineData::GetInstance().PlayerAge());

  // `_currentPhase` holds a default even when phases are switched off, so it must not be passed on
  // then.
  const PhaseType phase = BattleController::EnablePhaseLevel() ? _currentPhase : PhaseType::None;
  GameSignal::Battle().OnStartBattle.Dispatch(_gameModeType, _currentGenesis, phase);
  AudioManager::Instance().PlayMusic(AudioType::BattleSound);
  levelProgresController->ShowLevelProgress(phase, _currentGenesis);
  FirebaseUtils::LogEventsAPI("start_fight");
}

// Two ages are at work: `playerAge` picks the player's crystal and units, while `currentBossAge`
// goes out with the start signal. The selected campaign age stays untouched.
void GamePlayScreen::StartBattleBoss(int currentBossAge) {
  const int model = Random::Range(0, BossData::MODEL_COUNT);
  const int playerAge = PlayerModel::PlayerAgeInfo().currentAgeFightBoss;
  ShowState(true);
  _gameModeType = GameModeType::BossDungeon;

  CrystalController& crystals = CrystalController::Instance();
  crystals.SpawnPlayerCrystal(playerAge);
  GameSignal::Battle().OnStartBattle.Dispatch(_gameModeType, currentBossAge, PhaseType::None);
  // Has to follow the start signal, and relies on an enemy crystal being there by then.
  crystals.EnemyCrystal()->GetNode().SetActive(false);
  // Carries the boss's model in place of an age.
  GameSignal::Battle().OnChangeSelectGenesisBattle.Dispatch(model);
  // The header would take the boss's model for the number of a level.
  GameSignal::UI().OnUpdateGeneralHeader.Dispatch("Dungeons");
  BattleController::Instance().modelBoss = model;

  spawnMediator->ShowViewsBossDungeon(AllTimelineData::GetInstance().Age(playerAge));
  AudioManager::Instance().PlayMusic(AudioType::BattleSound);
  levelProgresController->HideLevelProgress();
  FirebaseUtils::LogEventsAPI("start_fight_dungeon");
}

void GamePlayScreen::OnExitBattleBtn() {
  // The callback may run a frame later, so it holds the screen by a Ref.
  ExitBattlePopup::OpenViewAsync([self = Ref(this)](ExitBattlePopup& popup) {
    // The first opening waits a frame for the template, in which the battle may have been decided.
    if (!BattleController::IsFighting()) return popup.Close();
    popup.Init([self] { self->OpenEndPopupWithCoin(); });
  });
}

void GamePlayScreen::OpenEndPopupWithCoin() {
  BattleController& battle = BattleController::Instance();
  // False means that the battle has its result already; going on would end it a second time.
  if (!battle.Leave()) return;

  if (_gameModeType == GameModeType::BossDungeon) {
    // Brings this screen back to its waiting state before the lobby moves on to the dungeons.
    GameSignal::Battle().OnEndBattle.Dispatch();
    LobbyLink::Current().backDungeonScreen();
    return;
  }
  const KRNumber coins = battle.CurrentMode().RewardDrop();
  // With coins to show, the end popup opens and `OnEndBattle` isn't sent from here. With none, the
  // battle ends at once without a popup.
  if (coins > KRNumber::Zero()) {
    EndGamePopup::OpenViewAsync(
        [coins](EndGamePopup& popup) { popup.ShowViews(coins, /*victory=*/false, /*coin=*/true); });
  } else {
    GameSignal::Battle().OnEndBattle.Dispatch();
  }
}

void GamePlayScreen::OnDailyRewardUpdate() {
  notifyDailyRewardGo->SetActive(LobbyLink::Current().isHasDailyReward());
}

void GamePlayScreen::ShowDailyReward() { LobbyLink::Current().openDailyRewardPopup(); }

void GamePlayScreen::OnBoosterBtn() { LobbyLink::Current().openBoosterPopup(); }
