/*
 * Builds the whole battlefield as a detached tree and hands it to the scene in one go at the end.
 * The controller comes before its modes, because each mode takes the shared character holder from
 * it and is entered in its list.
 */
#include "battle/air_drops/air_drop_handler.h"
#include "battle/battlefield.h"
#include "battle/control/battle_controller.h"
#include "battle/modes/boss_dungeon_mode.h"
#include "battle/modes/campaign_mode.h"
#include "battle/modes/dropped_coin.h"
#include "battle/speed/time_controller.h"
#include "battle/visuals/battle_scenery.h"

namespace {

/// A mode is inactive until the controller chooses it.
template <class Mode>
Mode& AddMode(BattleController& controller, GameModeType type) {
  Node& node = controller.GetNode().AddChild(TypeName<Mode>());
  // Switched off before the mode is added, so the mode does not become active while it still lacks
  // its holder.
  node.SetActive(false);
  Mode& mode = node.Add<Mode>();
  mode.characterHolder = controller.characterHolder;
  controller.gameModeInfos.push_back({type, mode});
  return mode;
}

}  // namespace

void AddBattlefield(Node& sceneRoot) {
  auto field = std::make_unique<Node>("Battlefield");
  AddBattleScenery(*field);
  AddAirDropHandler(*field);
  field->AddChild("TimeController").Add<TimeController>();

  auto& controller = field->AddChild("BattleController").Add<BattleController>();
  // Must be set before the AddMode calls, which copy it into each mode.
  controller.characterHolder = field->AddChild("CharacterHolder");
  AddMode<CampaignMode>(controller, GameModeType::Campaign).coinDropTemplate =
      DroppedCoinTemplate();
  AddMode<BossDungeonMode>(controller, GameModeType::BossDungeon);

  sceneRoot.Attach(std::move(field));
}
