/// The catalogue of air-drop buffs, which also keeps the buffs of the running battle, ages them
/// once a second and times the crates. Every battle starts without any.
#pragma once

#include <vector>

#include "battle/air_drops/air_drop_buff_info.h"
#include "battle/air_drops/air_drop_model.h"
#include "engine/core/typed_signal.h"
#include "framework/catalogues/data_holder.h"

class AirDropBuffStatsData : public ScriptableResourcesSingleton<AirDropBuffStatsData> {
 public:
  AirDropBuffs buffInfos;
  // Seconds of battle time before the first crate, and between crates.
  float timeStartFlying = 20;
  float timeBwShowFlying = 20;
  /// The chance that a crate's rare offer is of the third tier rather than the second.
  float tier3BuffProbability = 0.3f;

  /// The rows just claimed.
  static TypedSignal<const AirDropBuffs&>& OnReceiveAirDropBuffs();
  /// A buff has run out or been used up; it is removed right afterwards.
  static TypedSignal<const PlayerAirDropBuffInfo&>& OnTimeUpBuff();
  static TypedSignal<const PlayerAirDropBuffInfo&>& OnRealtimeUpdateBuff();
  /// A crate is due, with this offer.
  static TypedSignal<const AirDropBuffs&>& OnStartFlyingAds();

  void StartFight();
  void StopFight();

  /// Two free rows and then a rare one; empty when the catalogue has too few that are eligible.
  AirDropBuffs GetRandomBuffs() const;
  /// Claims the rows with these indices. Outside a fight it does nothing.
  void AddBuffs(const std::vector<int>& buffIndices);
  /// The active buffs, in the order they were claimed.
  const std::vector<PlayerAirDropBuffInfo>& PlayerBuffInfos() const { return _playerBuffInfos; }

  /// Hands over the buffs that wait for the next unit, the latest first.
  AirDropBuffs GetBuffNextUnit();
  /// What the active buffs add to the factor on that stat of that tier's units.
  float GetBuffForTierUnit(TierType tier, CharacterStatType stat) const;
  bool IsHasFreeBuff() const { return Has(AirDropBuffType::NextFreeUnitCost); }
  bool IsHasDoubleSpawnUnit() const { return Has(AirDropBuffType::DoubleNextUnit); }
  /// These use up the first active buff of that type or row, if there is one.
  void UseBuff(AirDropBuffType type);
  void UseBuff(const AirDropBuffInfo& row);

  void Load(const CatalogueFile& file) override;

 private:
  Routine CountDown();
  void AgeBuffs(float seconds);
  void LaunchCrate() const;
  void Claim(const AirDropBuffInfo& row);
  bool Has(AirDropBuffType type) const;
  void Remove(std::vector<PlayerAirDropBuffInfo>::const_iterator buff);

  std::vector<PlayerAirDropBuffInfo> _playerBuffInfos;
  RoutineHandle _airDropBuffCt;
  float _timeToNextFlyingAd = 0;
};
