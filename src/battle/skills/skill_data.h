/// The catalogue of skills, which also runs their cool-downs. The game mode takes the food and
/// carries a skill out.
#pragma once

#include <vector>

#include "battle/skills/skill_cfg_info.h"
#include "engine/core/typed_signal.h"
#include "framework/catalogues/data_holder.h"

class SkillData : public ScriptableResourcesSingleton<SkillData> {
 public:
  std::vector<SkillCfgInfo> skillInfos;  // by `SkillType`

  /// Raised at every frame of a fight.
  static TypedSignal<const std::vector<SkillCfgInfo>&>& OnUpdateSkills();

  SkillCfgInfo& Skill(SkillType type) { return skillInfos.at(static_cast<int>(type)); }

  void StartFight();
  void StopBattle();
  /// Checks neither food nor cool-down. Outside a fight it does nothing.
  void UseSkill(SkillType type);

  void Load(const CatalogueFile& file) override;

 private:
  Routine CoolDown();

  RoutineHandle _skillCt;
};
