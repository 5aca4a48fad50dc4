/*
 * Runs a card that spawns one kind of unit. The card keeps a pointer to its unit and a flag that
 * says whether it can be paid for; each food signal works the flag out again, and a tap looks at
 * nothing else. The card takes no food itself: it dispatches the unit, and the game mode spawns it
 * and charges the price. The badge for a doubled unit follows the air-drop buffs.
 */
#include "battle/hud/unit_spawn_item_ui.h"

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "battle/modes/meat_status.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/vibrate.h"
#include "framework/signals/game_signal.h"
#include "model/ages/genesis_data.h"
#include "model/player/player_model.h"

void UnitSpawnItemUI::OnEnable() {
  GameSignal::Battle().OnUpdateMeat.AddListener(this, &UnitSpawnItemUI::OnUpdateMeat);
  AirDropBuffStatsData::OnReceiveAirDropBuffs().AddListener(
      this, &UnitSpawnItemUI::OnReceiveAirDropBuffs);
  AirDropBuffStatsData::OnTimeUpBuff().AddListener(this, &UnitSpawnItemUI::OnTimeUpBuff);
}

void UnitSpawnItemUI::OnDisable() {
  GameSignal::Battle().OnUpdateMeat.RemoveListeners(this);
  AirDropBuffStatsData::OnReceiveAirDropBuffs().RemoveListeners(this);
  AirDropBuffStatsData::OnTimeUpBuff().RemoveListeners(this);
}

void UnitSpawnItemUI::Start() { spawnBtn->onClick.AddListener(this, &UnitSpawnItemUI::SpawnUnit); }

void UnitSpawnItemUI::ShowViews(int index, const GenesisUnit& unit) {
  // `index` doubles as the tier's value, so the cards must be passed in the order of `TierType`.
  GetNode().SetActive(PlayerModel::PlayerAgeInfo().IsUnlocked(static_cast<TierType>(index)));
  ShowUnit(unit);
}

void UnitSpawnItemUI::ShowViewsBossDungeon(int /*index*/, const GenesisUnit& unit) {
  GetNode().SetActive(true);
  ShowUnit(unit);
  // `ShowUnit` has just dimmed the card. This lifts the cover alone; `_isCanSpawn` stays false
  // until a food signal finds the unit affordable.
  disableGo->SetActive(false);
}

void UnitSpawnItemUI::ShowUnit(const GenesisUnit& unit) {
  _unit = &unit;
  meatPriceTxt->SetText(std::to_string(unit.meatCost));
  unitIconIm->SetSprite(unit.unitIcon);
  // Taps are ignored until the next food signal has compared the food with the price.
  ShowActiveView(false);
  ShowDoubleBadge();
}

void UnitSpawnItemUI::SpawnUnit() {
  if (!_isCanSpawn) return;
  AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
  GameSignal::Battle().OnSpawnUnit.Dispatch(*_unit);
  Vibrate::Instance().RunVibrate();
}

void UnitSpawnItemUI::OnUpdateMeat(const MeatStatus& status) {
  if (!_unit) return;  // a boss battle starts before its cards are filled
  // The buff overrides both the price and the test: with 3 food and a cost of 10, the card shows 0
  // and can be tapped.
  const bool isFree = AirDropBuffStatsData::GetInstance().IsHasFreeBuff();
  meatPriceTxt->SetText(std::to_string(isFree ? 0 : _unit->meatCost));
  ShowActiveView(isFree || status.currentMeat >= static_cast<float>(_unit->meatCost));
}

void UnitSpawnItemUI::ShowActiveView(bool canSpawn) {
  _isCanSpawn = canSpawn;
  disableGo->SetActive(!canSpawn);
  meatPriceTxt->SetColor(stateColors[canSpawn ? 1 : 0]);
}

void UnitSpawnItemUI::ShowDoubleBadge() {
  x2UnitGo->SetActive(AirDropBuffStatsData::GetInstance().IsHasDoubleSpawnUnit());
}

void UnitSpawnItemUI::OnTimeUpBuff(const PlayerAirDropBuffInfo& buff) {
  // The end of another buff leaves the badge alone. A free price needs no handling here, as the
  // next food signal restores it.
  if (buff.buffType == AirDropBuffType::DoubleNextUnit) x2UnitGo->SetActive(false);
}
