/*
 * Shows one phase of the selected age as open, locked or selected. A click on an open button only
 * sends `OnClickPhaseBtn`; each enabled phase button hears that signal, the sender included, and
 * repaints itself, which moves the highlight without the buttons knowing each other.
 */
#include "battle/screen/phase_btn.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/extensions/deferred_calls.h"
#include "framework/signals/game_signal.h"
#include "model/player/player_model.h"

// With a battle age of 4, age 4 starts at the phase the player has reached, and age 2 at
// `Phase_3`.
PhaseType PhaseBtn::DefaultPhase(int genesis) {
  const PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  return genesis == progress.currentBattleAge ? progress.currentPhaseType : PhaseType::Phase_3;
}

void PhaseBtn::OnEnable() {
  GameSignal::Battle().OnChangeSelectGenesisBattle.AddListener(
      this, &PhaseBtn::OnChangeSelectGenesisBattle);
  GameSignal::UI().OnClickPhaseBtn.AddListener(this, &PhaseBtn::OnClickPhaseBtn);
  Init();
}

void PhaseBtn::OnDisable() {
  GameSignal::Battle().OnChangeSelectGenesisBattle.RemoveListeners(this);
  GameSignal::UI().OnClickPhaseBtn.RemoveListeners(this);
}

void PhaseBtn::Start() { myBtn->onClick.AddListener(this, &PhaseBtn::OnClickMyBtn); }

void PhaseBtn::Init() {
  _currentGenesis = PlayerModel::PlayerAgeInfo().currentBattleAge;
  myText->SetText(std::to_string(static_cast<int>(phaseType)));
  SetStatusBtn();
}

void PhaseBtn::OnClickMyBtn() {
  if (CanClick()) GameSignal::UI().OnClickPhaseBtn.Dispatch(phaseType);
}

void PhaseBtn::OnChangeSelectGenesisBattle(int genesis) {
  _currentGenesis = genesis;
  // The age is stored at once, but the repaint waits for a new frame, when the signal's other
  // listeners have run.
  GameExtension::WaitNewFrame(this, [this] { SetStatusBtn(); });
}

void PhaseBtn::OnClickPhaseBtn(PhaseType selected) {
  const bool isOpen = CanClick();
  myImg->SetSprite(isOpen ? enable : disable);
  // Has to come after the line above, since the selected sprite overrides the other two.
  if (selected == phaseType) myImg->SetSprite(isSelect);
  lockObj->SetActive(!isOpen);
  myText->GetNode().SetActive(isOpen);
}
