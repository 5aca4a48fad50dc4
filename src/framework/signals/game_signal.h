/// The hub through which most events of the game travel. A sender dispatches without knowing who
/// listens; a component adds its listeners when it is enabled and removes them when it is disabled.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/per_run.h"
#include "engine/core/typed_signal.h"
#include "framework/numbers/kr_number.h"

class BaseCharacter;
class ITargetAble;
class StoneItem;
struct GenesisUnit;
struct MeatStatus;
struct SkillCfgInfo;
enum class GameModeType : int;
enum class PhaseType : int;

struct BattleSignals {
  /// The mode, the enemy's age index and the phase.
  TypedSignal<GameModeType, int, PhaseType> OnStartBattle;
  TypedSignal<GameModeType> OnChangeGameMode;
  TypedSignal<BaseCharacter&> OnCharacterDie;
  /// Follows that crystal's `OnStopFight`, once it has fallen.
  TypedSignal<ITargetAble&> OnCrystalDestroy;
  /// A crystal has reached zero health.
  TypedSignal<> OnStopFight;
  TypedSignal<const MeatStatus&> OnUpdateMeat;
  TypedSignal<> OnProduceFood;
  /// The battle is over and its reward handled.
  TypedSignal<> OnEndBattle;
  /// A spawn button was tapped.
  TypedSignal<const GenesisUnit&> OnSpawnUnit;
  /// The battle's coin total.
  TypedSignal<KRNumber> OnCollectCoin;
  /// The coins of one kill.
  TypedSignal<KRNumber> OnCollectCoinFromUnit;
  /// The selected enemy age index; in the boss dungeon, the boss model's index.
  TypedSignal<int> OnChangeSelectGenesisBattle;
  /// A food blessing was used during a battle.
  TypedSignal<> OnMeatProductionFormBooster;
  /// The newly unlocked age index.
  TypedSignal<int> EvolveAge;
  /// The amount of food.
  TypedSignal<int> OnRewardFoodByAds;
  /// The crystal and the health it lost.
  TypedSignal<ITargetAble&, KRNumber> OnEnemyCrystalChange;
  TypedSignal<const SkillCfgInfo&> OnUseSkill;
  TypedSignal<> OnUpdateKillCount;
  /// The reward, counted in prices of the player's melee unit.
  TypedSignal<int> OnUpdateMeatByKillProgress;
  /// The position of the enemy crystal.
  TypedSignal<Vec2> OnPushBackWhenSpawnBoss;
};

struct UISignals {
  TypedSignal<StoneItem&> OnUpdateStoneItem;
  TypedSignal<> OnGachaStoneComplete;
  /// The title of the lobby screen now shown.
  TypedSignal<const std::string&> OnUpdateGeneralHeader;
  /// A blessing's time has run out.
  TypedSignal<> OnBlessingVip;
  TypedSignal<PhaseType> OnClickPhaseBtn;
  TypedSignal<> OnUpdateWaveType;
};

struct AdsSignals {
  /// A rewarded ad ended with its reward earned.
  TypedSignal<> OnWatchRewardAdsComplete;
};

class GameSignal {
 public:
  static BattleSignals& Battle() { return PerRun<BattleSignals>(); }
  static UISignals& UI() { return PerRun<UISignals>(); }
  static AdsSignals& Ads() { return PerRun<AdsSignals>(); }
};
