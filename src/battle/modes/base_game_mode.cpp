/*
 * Holds the rules that battle modes share: how food grows and is spent, how units enter and leave
 * the field, what skills and air drops do, and how a battle ends. Nearly all of it is driven by
 * signals, which are listened to only while the mode is enabled. Food lives in one status that the
 * production routine raises and `AddFood` adjusts, and each change is sent on to the HUD. Units
 * come from a pool and join the controller's live list, which targeting and skills work from.
 */
#include "battle/modes/base_game_mode.h"

#include <algorithm>
#include <stdexcept>

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "battle/control/battle_controller.h"
#include "battle/crystals/crystal.h"
#include "battle/crystals/crystal_controller.h"
#include "battle/popups/end_game_popup.h"
#include "battle/skills/skill_cfg_info.h"
#include "battle/speed/time_controller.h"
#include "battle/units/base_character.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/kr_pool.h"
#include "framework/signals/game_signal.h"
#include "model/ages/timeline_data.h"
#include "model/boosters/buff_form_booster.h"
#include "model/player/player_model.h"
#include "model/stones/stone_data.h"

namespace {

constexpr Vec2 GOLEM_OFFSET{1, 0};  // from the player's spawn point
constexpr int NAME_NUMBERS = 20;

// Walks the live list itself, so `act` must not add or remove units.
void ForEachEnemy(auto act) {
  for (const Ref<BaseCharacter>& unit : BattleController::Characters()) {
    if (unit->Team() == TeamId::Enemy) act(*unit);
  }
}

}  // namespace

const GenesisData& BaseGameMode::PlayerGenesisData() {
  return AllTimelineData::GetInstance().PlayerAge();
}

void BaseGameMode::OnEnable() {
  BattleSignals& signals = GameSignal::Battle();
  signals.OnSpawnUnit.AddListener(this, &BaseGameMode::OnSpawnPlayerUnit);
  signals.OnCharacterDie.AddListener(this, &BaseGameMode::OnCharacterDie);
  signals.OnCrystalDestroy.AddListener(this, &BaseGameMode::OnCrystalAnnounced);
  signals.OnStopFight.AddListener(this, &BaseGameMode::OnCrystalFell);
  signals.OnRewardFoodByAds.AddListener(this, &BaseGameMode::OnRewardFoodByAds);
  signals.OnMeatProductionFormBooster.AddListener(this, &BaseGameMode::SetMeatProductionSpeed);
  signals.OnUseSkill.AddListener(this, &BaseGameMode::OnUseSkill);
  AirDropBuffStatsData::OnReceiveAirDropBuffs().AddListener(this, &BaseGameMode::OnReceiveBuffs);
}

void BaseGameMode::OnDisable() {
  // Has to name the same signals as `OnEnable`; one left out would still call a mode that is
  // disabled.
  BattleSignals& signals = GameSignal::Battle();
  signals.OnSpawnUnit.RemoveListeners(this);
  signals.OnCharacterDie.RemoveListeners(this);
  signals.OnCrystalDestroy.RemoveListeners(this);
  signals.OnStopFight.RemoveListeners(this);
  signals.OnRewardFoodByAds.RemoveListeners(this);
  signals.OnMeatProductionFormBooster.RemoveListeners(this);
  signals.OnUseSkill.RemoveListeners(this);
  AirDropBuffStatsData::OnReceiveAirDropBuffs().RemoveListeners(this);
}

// The end of a battle.

void BaseGameMode::StopFight() {
  BattleController::Instance().StopFight();
  _spawnECt.Stop();
  StopProduceFood();
}

// The end comes in two steps. When the fight stops, spawning and food halt in any case, and the
// result is settled only if a fallen crystal is found and the referee accepts it. The later
// announcement of the crystal then leads to `OnCrystalDestroy`, once the referee confirms it.
void BaseGameMode::OnCrystalFell() {
  StopFight();
  const auto& crystals = BattleController::Crystals();
  const auto fallen = std::ranges::find_if(crystals, [](auto crystal) { return crystal->IsDie(); });
  if (fallen == crystals.end()) return;
  if (!BattleController::Instance().Referee().DecideByFall(**fallen)) return;
  // The fall of the enemy's crystal is the player's win. Set before `RecordResult`, which reads
  // it.
  _victory = (*fallen)->Team() == TeamId::Enemy;
  RecordResult();
}

void BaseGameMode::OnCrystalAnnounced(ITargetAble& crystal) {
  if (BattleController::Instance().Referee().Confirm(crystal)) OnCrystalDestroy(crystal);
}

void BaseGameMode::RecordResult() {
  // A defeat leaves the player's progress as it was.
  if (_victory) RecordVictory();
}

void BaseGameMode::RecordVictory() const {
  const PhaseType phase = BattleController::Instance().CurrentPhaseType();
  PlayerModel::PlayerAgeInfo().Victory(_enemyGenesisIndex, phase);
}

void BaseGameMode::ShowResult(KRNumber reward, bool isVictory, PlayerCurrencyType currency,
                              std::function<void()> whenClose) {
  UIPopupBase::CloseAllPopup();
  // Captures by copy, as the popup may open after this call has returned and its parameters are
  // gone.
  EndGamePopup::OpenViewAsync([=](EndGamePopup& popup) {
    popup.ShowViews(reward, isVictory, currency == PlayerCurrencyType::Coin, whenClose);
  });
}

void BaseGameMode::OnEndGame() {
  UIPopupBase::CloseAllPopup();
  CrystalController::Instance().CreateDefaultCrystal();
}

// Food.

void BaseGameMode::SetMeatProductionSpeed() {
  // The booster is added to the base speed, not multiplied. The routine reads the sum at each
  // frame, so a booster that arrives in mid-battle counts from the next frame on.
  meatProduction = GetFoodProductionSpeed() + BuffFormBooster::Instance().GetFoodFormBooster();
}

void BaseGameMode::StartProduceFood(int amount) {
  // Two routines at once would double the food, so the earlier one goes first.
  StopProduceFood();
  SetMeatProductionSpeed();
  // Has to be in place before the routine starts, since `ProduceFood` takes a reference to it.
  _meatStatus = MeatStatus{.currentMeat = static_cast<float>(amount)};
  _foodProductionCt = StartRoutine(ProduceFood());
}

/// At most one unit of food a frame; what a long frame leaves over counts toward the next.
Routine BaseGameMode::ProduceFood() {
  MeatStatus& meat = *_meatStatus;
  while (true) {
    co_await NextFrame();
    const float seconds = Time::Delta() * TimeController::GameSpeed();
    // With a delta of 0.1, a game speed of 2, a production of 1.5 and a buff factor of 1, each
    // frame adds 0.3. The fourth reaches 1.2, makes one unit and keeps 0.2.
    meat.progress += seconds * meatProduction * AirDropModel::Current().foodEarn;
    if (meat.progress >= 1) {
      meat.progress -= 1;
      meat.currentMeat += 1;
      GameSignal::Battle().OnProduceFood.Dispatch();
    }
    // Sent at each frame, even when no unit was made, because `progress` has moved and the cards
    // and skills test their prices on this signal.
    GameSignal::Battle().OnUpdateMeat.Dispatch(meat);
  }
}

void BaseGameMode::AddFood(float amount) {
  // A negative amount is a price being paid. Without a status there is nothing to change, and no
  // signal goes out.
  if (!_meatStatus) return;
  _meatStatus->currentMeat += amount;
  GameSignal::Battle().OnUpdateMeat.Dispatch(*_meatStatus);
}

// Units.

BaseCharacter& BaseGameMode::TakeFromPool(const Template& unitTemplate, Vec2 position,
                                          float scale) const {
  const TemplateOf<BaseCharacter> source = unitTemplate;
  const Ref<BaseCharacter> unit = KRPool::Spawn(source, position, 0, characterHolder.Get());
  // In its last life it may have been a boss of another size.
  unit->GetNode().SetLocalScale(scale);
  return *unit;
}

void BaseGameMode::Enlist(BaseCharacter& unit, const CharacterStatInfo& statInfo, TeamId team) {
  // Stats and team are set before the unit joins the live list, where other code reads them.
  unit.OnCreate(statInfo, team, &StoneData::GetInstance());
  BattleController::Characters().emplace_back(unit);
}

void BaseGameMode::NameAtRandom(BaseCharacter& unit, std::string_view word) {
  // Numbers are drawn without regard to those in use, so two units can share a name; it can't
  // serve as a key.
  unit.GetNode().SetName(fmt::format("{}-{}", word, Random::Range(0, NAME_NUMBERS)));
}

void BaseGameMode::SpawnCharacter(const GenesisUnit& unit, TeamId team) {
  Enlist(TakeFromPool(unit.UnitTemplate(), GetSpawnPoint(team)), unit.statInfo, team);
}

Vec2 BaseGameMode::GetSpawnPoint(TeamId team) const {
  // Spreads units up and down only, so that each starts at the same distance along the field.
  const Vec2 scatter{0, Random::Range(-maxOffsetY, maxOffsetY)};
  return BattleController::Instance().GetSpawnPoint(team) + scatter;
}

Vec2 BaseGameMode::GetSpawnGolemPoint() {
  return BattleController::Instance().GetSpawnPoint(TeamId::Player) + GOLEM_OFFSET;
}

void BaseGameMode::OnSpawnPlayerUnit(const GenesisUnit& unit) {
  if (!BattleController::IsFighting()) return;
  AirDropBuffStatsData& buffs = AirDropBuffStatsData::GetInstance();
  // Read before `UseBuff`, which may end the very buff that makes the unit free. A unit of cost 10
  // then comes to 0.
  const int price = buffs.IsHasFreeBuff() ? 0 : unit.meatCost;
  buffs.UseBuff(AirDropBuffType::NextFreeUnitCost);
  SpawnCharacter(unit, TeamId::Player);
  // The second unit is a gift: the price below is charged once, for either one unit or two.
  if (buffs.IsHasDoubleSpawnUnit()) {
    buffs.UseBuff(AirDropBuffType::DoubleNextUnit);
    SpawnCharacter(unit, TeamId::Player);
  }
  AddFood(static_cast<float>(-price));
}

void BaseGameMode::OnCharacterDie(BaseCharacter& unit) {
  auto& live = BattleController::Characters();
  // Compares addresses, so it finds this very unit and not one of the same kind. A unit that isn't
  // listed is passed over.
  const auto dead = std::ranges::find(live, &unit, &Ref<BaseCharacter>::Get);
  if (dead != live.end()) live.erase(dead);
  // Runs after the removal, so the units left choose their targets from a list without the dead
  // one.
  for (const Ref<BaseCharacter>& other : live) other->UpdateTargetIfNeeded();
}

// Air drops and skills.

void BaseGameMode::OnReceiveBuffs(const AirDropBuffs& buffs) {
  // Only these two kinds take effect on arrival; the mode passes over the others here, and a free
  // or doubled unit is dealt with at the next spawn.
  for (const AirDropBuffInfo& buff : buffs) {
    if (buff.buffType == AirDropBuffType::GainUnit) GainUnits(buff);
    if (buff.buffType == AirDropBuffType::EarnPercentGold) ReceiveAirDropPercentGold(buff);
  }
}

void BaseGameMode::GainUnits(const AirDropBuffInfo& buff) {
  // The count is read once, before the first unit is made, and the buff is used up only after the
  // last.
  for (int left = buff.GetSpawnGainUnit(); left > 0; --left) {
    SpawnCharacter(PlayerGenesisData().Unit(buff.tierType), TeamId::Player);
  }
  AirDropBuffStatsData::GetInstance().UseBuff(buff);
}

void BaseGameMode::OnUseSkill(const SkillCfgInfo& skill) {
  if (!BattleController::IsFighting()) return;
  // The balance isn't compared with the cost here; the skill's tile has done that before letting
  // the tap through.
  AddFood(static_cast<float>(-skill.Cost()));
  ApplySkill(skill);
}

void BaseGameMode::ApplySkill(const SkillCfgInfo& skill) {
  // Each case returns, so the throw below is reached only by a value outside the three skills.
  switch (skill.skillType) {
    case SkillType::Stun:
      ForEachEnemy([](BaseCharacter& enemy) { enemy.MakeStun(SkillCfgInfo::STUN_TIME); });
      return AudioManager::Instance().PlayAudio(AudioType::Skill_Stun);
    case SkillType::Slow:
      ForEachEnemy([](BaseCharacter& enemy) {
        enemy.MakeSlowdown(SkillCfgInfo::SLOW_TIME, SkillCfgInfo::SLOW_VALUE);
      });
      return AudioManager::Instance().PlayAudio(AudioType::Skill_Slow);
    // The golem takes its stats from the melee unit of the player's present age, so it grows with
    // the player. It doesn't go through `Enlist`, which would list it at once.
    case SkillType::SpawnGolem:
      // It joins the live units by itself, once it has risen.
      return TakeFromPool(skill.SkillTemplate(), GetSpawnGolemPoint())
          .OnCreate(PlayerGenesisData().Unit(TierType::Melee).statInfo, TeamId::Player,
                    &StoneData::GetInstance());
  }
  throw std::out_of_range("unknown skill type");
}
