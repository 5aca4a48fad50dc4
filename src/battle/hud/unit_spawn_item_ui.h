/// The card that sends one tier of unit into the battle. It is dimmed while the food is short.
#pragma once

#include <array>

#include "battle/air_drops/air_drop_buff_info.h"
#include "engine/core/color.h"
#include "engine/scene/node.h"

class Button;
class Image;
class Text;
struct GenesisUnit;
struct MeatStatus;

class UnitSpawnItemUI : public Component {
 public:
  Ref<Button> spawnBtn;
  Ref<Text> meatPriceTxt;
  Ref<Image> unitIconIm;
  Ref<Node> disableGo;
  /// Of the price: too dear, and affordable.
  std::array<Color, 2> stateColors;
  Ref<Node> x2UnitGo;

  /// Hidden while the tier at `index` is locked. `unit` is the catalogue's.
  void ShowViews(int index, const GenesisUnit& unit);
  void ShowViewsBossDungeon(int index, const GenesisUnit& unit);
  void SpawnUnit();
  void OnUpdateMeat(const MeatStatus& status);
  void ShowActiveView(bool canSpawn);
  void OnReceiveAirDropBuffs(const AirDropBuffs& /*buffs*/) { ShowDoubleBadge(); }
  void OnTimeUpBuff(const PlayerAirDropBuffInfo& buff);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void ShowUnit(const GenesisUnit& unit);
  void ShowDoubleBadge();

  const GenesisUnit* _unit = nullptr;
  bool _isCanSpawn = false;
};
