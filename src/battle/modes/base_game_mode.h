/// What the campaign and the boss dungeon share: the player's food, the spawning of the player's
/// units, the effects of skills and air drops, and what a fallen crystal means. Only the active
/// mode hears the battle's signals, and it takes the player's orders only while the fight is on.
#pragma once

#include <functional>
#include <optional>

#include "battle/air_drops/air_drop_buff_info.h"
#include "battle/control/game_mode_type.h"
#include "battle/modes/meat_status.h"
#include "engine/scene/template.h"
#include "framework/numbers/kr_number.h"

class BaseCharacter;
class ITargetAble;
struct GenesisData;
struct GenesisUnit;
struct SkillCfgInfo;
enum class TeamId : int;

class BaseGameMode : public Component {
 public:
  Ref<Node> characterHolder;
  /// Food per second in the running battle.
  float meatProduction = 0;
  /// How far above or below the spawn point a player's unit may appear.
  float maxOffsetY = 0.2f;

  /// Nothing before this mode's first battle.
  const std::optional<MeatStatus>& CurrentMeatStatus() const { return _meatStatus; }
  /// How the last fall of a crystal went for the player.
  bool Victory() const { return _victory; }
  /// The enemy's age in the campaign, the level in the dungeon.
  int EnemyGenesisIndex() const { return _enemyGenesisIndex; }
  static const GenesisData& PlayerGenesisData();

  /// What the battle has earned so far.
  virtual KRNumber RewardDrop() const = 0;
  /// Food per second, without the blessing.
  virtual float GetFoodProductionSpeed() const = 0;

  void PreloadBattle() { GetNode().SetActive(true); }
  void CloseMode() { GetNode().SetActive(false); }
  virtual void StartFight(int enemyGenesisIndex, PhaseType phaseType) = 0;
  /// Halts the fight without deciding it; the player leaves by `BattleController::Leave`.
  void StopFight();
  /// Tidies up once the result is collected.
  virtual void OnEndGame();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void SpawnEnemies() = 0;
  virtual void OnCharacterDie(BaseCharacter& unit);
  /// Shows the result of a battle that `crystal` has decided, a moment after its fall.
  virtual void OnCrystalDestroy(ITargetAble& crystal) = 0;
  virtual void WinBattle() = 0;
  virtual void ReceiveAirDropPercentGold(const AirDropBuffInfo& /*buff*/) {}

  void StartProduceFood(int amount);
  void StopProduceFood() { _foodProductionCt.Stop(); }
  /// Does nothing before the first battle.
  void AddFood(float amount);

  /// A pooled unit at that place, which has yet to be given its stats.
  BaseCharacter& TakeFromPool(const Template& unitTemplate, Vec2 position, float scale = 1) const;
  /// Gives a unit its stats and adds it to the live ones.
  static void Enlist(BaseCharacter& unit, const CharacterStatInfo& statInfo, TeamId team);
  /// The word and a number, which tells units apart in the log.
  static void NameAtRandom(BaseCharacter& unit, std::string_view word);
  void SpawnCharacter(const GenesisUnit& unit, TeamId team);
  Vec2 GetSpawnPoint(TeamId team) const;
  static Vec2 GetSpawnGolemPoint();

  /// Saves what a fall has decided, in the frame of the fall, so that a game that ends before the
  /// result is shown keeps it.
  virtual void RecordResult();
  void RecordVictory() const;
  /// Closes every popup and opens the one that pays the reward.
  static void ShowResult(KRNumber reward, bool isVictory, PlayerCurrencyType currency,
                         std::function<void()> whenClose = nullptr);

  /// The routine that sends the enemies.
  RoutineHandle _spawnECt;
  int _enemyGenesisIndex = 0;

 private:
  void OnCrystalFell();
  void OnCrystalAnnounced(ITargetAble& crystal);
  void SetMeatProductionSpeed();
  Routine ProduceFood();
  void OnRewardFoodByAds(int amount) { AddFood(static_cast<float>(amount)); }
  void OnSpawnPlayerUnit(const GenesisUnit& unit);
  void OnReceiveBuffs(const AirDropBuffs& buffs);
  void GainUnits(const AirDropBuffInfo& buff);
  void OnUseSkill(const SkillCfgInfo& skill);
  void ApplySkill(const SkillCfgInfo& skill);

  std::optional<MeatStatus> _meatStatus;
  RoutineHandle _foodProductionCt;
  bool _victory = false;
};
