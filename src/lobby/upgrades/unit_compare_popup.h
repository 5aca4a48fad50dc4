/// Sets the damage and health of one of the player's units beside those of the enemy's unit of
/// the same tier.
#pragma once

#include <array>
#include <string>

#include "framework/views/ui_popup.h"
#include "model/ages/genesis_data.h"

class Button;
class Image;
class Text;

class UnitComparePopup : public UIPopup<UnitComparePopup> {
 public:
  Ref<Button> closeBtn;
  Ref<Button> bgCloseBtn;
  Ref<Image> playerUnitIm;
  Ref<Image> enemyUnitIm;
  // Both are damage, and health.
  std::array<Ref<Text>, 2> playerUnitStatInfos;
  std::array<Ref<Text>, 2> enemiesUnitStatInfos;

  /// `genesis` is the enemy's age.
  void ShowViews(const GenesisUnit& unit, int timeLineIndex, int genesis, TierType tierType);
  static std::string GetPlayerUnitStatInfo(const GenesisUnit& unit, CharacterStatType stat);
  /// Shows the enemy's picture too.
  std::string GetEnemyUnitStatInfo(int timeLineIndex, int genesis, CharacterStatType stat,
                                   TierType tierType);

 private:
  void Start() override;
};

void LayOutUnitComparePopup(UnitComparePopup& popup);
