/*
 * Reuses the common character setup and puts the golem's own scales on health and walking speed.
 */
#include "battle/units/golem_character.h"

#include "battle/units/battle_names.h"
#include "battle/visuals/health_bar.h"
#include "engine/physics/physics.h"

void GolemCharacter::OnCreate(const CharacterStatInfo& statInfo, TeamId team,
                              const StoneData* stoneData) {
  BaseCharacter::OnCreate(statInfo, team, stoneData);
  // Comes after the base setup, which would otherwise replace the scaled value: 20 becomes 100 at
  // the default scale, and the bar is set to that.
  Health() *= hpScale;
  healthBar->Setup(Health(), false);
}

void GolemCharacter::Init(const CharacterStatInfo& statInfo, TeamId, const StoneData* stoneData) {
  characterStats.Init(characterType, statInfo, teamId, stoneData, true);
}

void GolemCharacter::SetLayerNames() { GetNode().SetLayer(Physics::Layer(LayerNames::GOLEM)); }

float GolemCharacter::GetMovementSpeed() const {
  return BaseCharacter::GetMovementSpeed() * speedScale;
}
