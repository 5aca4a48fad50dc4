/// Marks a place in the interface by what it is, for as long as it is enabled: rewards fly to the
/// counters, and the tutorial points at the buttons.
#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/scene/node.h"

BOOST_DEFINE_ENUM_CLASS(DestinationType, CoinPoint, GemPoint, BattleCoinPoint, SpawnUnitPoint,
                        UpgradePanelButtonPoint, UpgradeFoodButtonPoint, EvolveScreenButtonPoint,
                        EvolveButtonPoint, StonePanelButtonPoint, StoneGachaPoint,
                        DungeonScreenPoint, EnterDungeonPoint, HomeBattleButtonPoint, FreeMeatPoint,
                        SkillGolemPoint, FoodPoint, DailyRewardPoint, DailyRewardItemPoint,
                        DailyRewardClosePoint)

class DestinationPoint : public Component {
 public:
  const DestinationType pointType;

  explicit DestinationPoint(DestinationType type) : pointType(type) {}

  /// The enabled points of a kind, in the order they were enabled.
  static const std::vector<Ref<Node>>& DestinationPoints(DestinationType type);
  /// Null when there is none.
  static Node* First(DestinationType type);
  static Node* Last(DestinationType type);

 private:
  void OnEnable() override;
  void OnDisable() override;
};
