/*
 * Loads and checks the list of skills, then runs it through a fight. `StartFight` prices every
 * skill from the player's melee unit and starts a routine that, at each frame, counts the
 * cool-downs and dispatches the list to its listeners. `StopBattle` ends that routine.
 */
#include "battle/skills/skill_data.h"

#include "battle/control/battle_controller.h"
#include "battle/speed/time_controller.h"
#include "engine/core/time.h"
#include "framework/catalogues/content_codecs.h"
#include "framework/scheduling/executors.h"
#include "framework/signals/game_signal.h"
#include "model/ages/timeline_data.h"
#include "model/enum_table.h"

// The cool-down left is not listed, as it belongs to the running battle and not to the catalogue.
BOOST_DESCRIBE_STRUCT(SkillCfgInfo, (),
                      (skillName, skillType, skillTemplate, skillIcon, levelUnlock, coolDown,
                       costMultiplier, isActiveOnDungeon))
BOOST_DESCRIBE_STRUCT(SkillData, (), (skillInfos))

namespace {

struct UpdateSignal : TypedSignal<const std::vector<SkillCfgInfo>&> {};

void CheckSkill(const SkillCfgInfo& skill, const CatalogueFile& place) {
  place.Require(static_cast<bool>(skill.skillIcon), "skillIcon", "is missing");
  place.Require(skill.levelUnlock >= 0 && skill.levelUnlock < TimelineData::AGES, "levelUnlock",
                "is no age");
  place.Require(skill.coolDown > 0, "coolDown", "must be above 0");
  place.Require(skill.costMultiplier >= 0, "costMultiplier", "must not be negative");
  // Only a golem needs a template; for the other types the field is not checked.
  place.Require(skill.skillType != SkillType::SpawnGolem || skill.SkillTemplate(), "skillTemplate",
                "there is no such template");
}

}  // namespace

TypedSignal<const std::vector<SkillCfgInfo>&>& SkillData::OnUpdateSkills() {
  return PerRun<UpdateSignal>();
}

void SkillData::StartFight() {
  const int baseCost = AllTimelineData::GetInstance().PlayerAge().Unit(TierType::Melee).meatCost;
  for (SkillCfgInfo& skill : skillInfos) skill.Init(static_cast<float>(baseCost));
  // Ends a routine that is still running, or two of them would count the same cool-downs.
  StopBattle();
  _skillCt = Executors::RunCoroutineWithReturn(CoolDown());
}

void SkillData::StopBattle() { Executors::StopRoutine(_skillCt); }

void SkillData::UseSkill(SkillType type) {
  if (!BattleController::IsFighting()) return;
  // Dispatched before `Use`, which raises the count and with it what `Cost` returns.
  GameSignal::Battle().OnUseSkill.Dispatch(Skill(type));
  Skill(type).Use();
}

Routine SkillData::CoolDown() {
  while (true) {
    co_await NextFrame();
    // At game speed 2, a cool-down of 10 is over after 5 seconds of frame time.
    const float seconds = Time::Delta() * TimeController::GameSpeed();
    for (SkillCfgInfo& skill : skillInfos) skill.Update(seconds);
    OnUpdateSkills().Dispatch(skillInfos);
  }
}

void SkillData::Load(const CatalogueFile& file) {
  file.Read(*this);
  // `Skill` uses the enum value as an index, so a missing or misplaced entry would hand out
  // another skill.
  file.Require(std::ranges::equal(skillInfos, MembersOf<SkillType>(), {}, &SkillCfgInfo::skillType),
               "skillInfos", "expected SpawnGolem, Slow and Stun, in this order");
  for (std::size_t index = 0; index < skillInfos.size(); ++index) {
    CheckSkill(skillInfos[index], file.In("skillInfos", index));
  }
}
