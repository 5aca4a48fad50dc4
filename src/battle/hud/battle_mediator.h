/// The HUD of a battle: fills the unit cards and decides which of the offers are shown.
#pragma once

#include <vector>

#include "battle/screen/lockable_control.h"
#include "engine/tweens/tween.h"

class FreeMeatButton;
class GameSpeedButton;
class LevelProgress;
class MeatAdsButton;
class Text;
class UnitSpawnItemUI;
struct GenesisData;
struct GenesisUnit;

class BattleMediator : public Component {
 public:
  std::vector<Ref<UnitSpawnItemUI>> unitItems;  // by `TierType`
  Ref<GameSpeedButton> speedBtn;
  Ref<Text> currentSpeedTxt;
  Ref<MeatAdsButton> meatBtn;
  Ref<FreeMeatButton> freeMeatBtn;
  Ref<LevelProgress> progressGo;
  /// The food ad pays this many seconds of production.
  int secondMeatCount = 30;
  /// Real seconds for which the food ad is gone after a reward.
  float reShowButtonTime = 20;
  int minBattleCountShowSpeedUp = 2;

  /// With the player's own age.
  void ShowViews(const GenesisData& age);
  /// Offers every tier, unlocked or not.
  void ShowViewsBossDungeon(const GenesisData& age);

  bool IsActiveSpeedBtn() const;
  /// The player has finished no battle yet, and has spawned nothing in this one.
  bool IsFirstSpawnUnitInAllTime() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowOffers();
  void OnRewardFoodByAds(int food);
  void OnGameSpeedChange();
  void OnSpawnUnit(const GenesisUnit& /*unit*/) { ++_spawnUnitCount; }

  Tween _reShowAdsTween;
  int _spawnUnitCount = 0;
};

struct BattleHudParts {
  BattleMediator& mediator;
  LockableControl foodAds;
  LockableControl skills;
};

/// Everything but the kill-progress bars, on a `parent` that spans the screen.
BattleHudParts AddBattleHud(RectTransform& parent);
