/// The summoned golem: a melee soldier's stats in a far tougher and faster body. Its spawner does
/// not add it to the live list; it joins by itself once it has risen from the ground.
#pragma once

#include "battle/units/base_character.h"

class GolemCharacter : public BaseCharacter {
 public:
  float hpScale = 5;
  float speedScale = 1.5f;

  void OnCreate(const CharacterStatInfo& statInfo, TeamId team,
                const StoneData* stoneData) override;
  void Init(const CharacterStatInfo& statInfo, TeamId team, const StoneData* stoneData) override;
  void SetSkin() override {}
  void SetLayerNames() override;
  float GetMovementSpeed() const override;
};
