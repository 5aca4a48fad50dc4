/*
 * Keeps one title in step with two signals, so the one that fired last decides what it reads.
 */
#include "lobby/navigation/general_header_ui.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "framework/signals/game_signal.h"
#include "model/player/player_model.h"

void GeneralHeaderUI::OnEnable() {
  GameSignal::UI().OnUpdateGeneralHeader.AddListener(this, &GeneralHeaderUI::OnUpdateGeneralHeader);
  GameSignal::Battle().OnChangeSelectGenesisBattle.AddListener(
      this, &GeneralHeaderUI::OnChangeGenesisBattle);
  // Signals sent while disabled are missed, so the title starts from the player's current battle.
  OnChangeGenesisBattle(PlayerModel::PlayerAgeInfo().currentBattleAge);
}

void GeneralHeaderUI::OnDisable() {
  GameSignal::UI().OnUpdateGeneralHeader.RemoveListeners(this);
  GameSignal::Battle().OnChangeSelectGenesisBattle.RemoveListeners(this);
}

void GeneralHeaderUI::OnUpdateGeneralHeader(const std::string& header) {
  headerTxt->SetText(header);
}

void GeneralHeaderUI::OnChangeGenesisBattle(int genesis) {
  // The index counts from zero: 0 reads "Battle 1".
  headerTxt->SetText(fmt::format("Battle {}", genesis + 1));
}
