/*
 * Prices and times one skill: `Init` resets it for a battle, `Use` restarts the cool-down and
 * raises the count that `Cost` reads, and `Update` runs the cool-down down.
 */
#include "battle/skills/skill_cfg_info.h"

#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"

Template SkillCfgInfo::SkillTemplate() const { return Assets::FindTemplate(skillTemplate); }

bool SkillCfgInfo::IsUnlocked() const {
  const PlayerAgeInfo& player = PlayerModel::PlayerAgeInfo();
  // Past the first timeline the skill is open whatever the age.
  return player.currentTimeline > 0 || player.currentUnlockAge >= levelUnlock;
}

int SkillCfgInfo::Cost() const {
  if (_useCount == 0) return 0;
  // With a base cost of 10 and a multiplier of 1, the first three uses cost 0, 10 and 12.
  const float increase = static_cast<float>(_useCount - 1) * INCREASE_PER_USE + 1;
  return static_cast<int>(increase * (_baseCost * costMultiplier));
}

std::string SkillCfgInfo::ShowUnlockCondition() const {
  const TimelineData& firstTimeline = AllTimelineData::GetInstance().GetCurrentTimeline(0);
  return "Evolve your warriors to " + firstTimeline.ages.at(levelUnlock).ageName;
}

void SkillCfgInfo::Init(float baseCost) {
  timeCooldownCounter = TIME_START_COOL_DOWN;
  _useCount = 0;
  _baseCost = baseCost;
}

void SkillCfgInfo::Use() {
  timeCooldownCounter = coolDown;
  ++_useCount;
}

void SkillCfgInfo::Update(float seconds) {
  if (!IsCanUse()) timeCooldownCounter -= seconds;
}
