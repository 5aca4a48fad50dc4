/*
 * Turns a dungeon level into a boss: GetBoss picks and remembers a template, then SetUpBoss fills
 * the one shared stat block for it. That order is required, as the attack range is read from the
 * template chosen last.
 */
#include "battle/modes/boss_data.h"

#include "battle/units/base_character.h"
#include "platform/json/json_record.h"

BOOST_DESCRIBE_STRUCT(BossData, (), (baseStatInfo, bossTemplates))

namespace {

constexpr float HEALTH_PERCENT_PER_LEVEL = 10;
constexpr float DAMAGE_PERCENT_PER_LEVEL = 5;

// Grows in a straight line, without compounding: at level 3 health is 1000 + 1000 * 30 / 100 =
// 1300 and damage is 100 + 100 * 15 / 100 = 115. Level 0 gives the base itself.
KRNumber AtLevel(float base, float percentPerLevel, int level) {
  return KRNumber(base + base * (percentPerLevel * static_cast<float>(level)) / 100);
}

// Builds a throwaway node to read the range from the boss's own character; the node is destroyed
// on return.
KRNumber OwnAttackRange(const Template& boss) {
  const std::unique_ptr<Node> sample = boss.Build();
  const Ref<BaseCharacter> character = sample->Get<BaseCharacter>();
  const CharacterStatInfo own{character->characterStats.characterStats};
  return own.Get(CharacterStatType::AttackRange).initValue;
}

}  // namespace

Template BossData::GetBoss(int modelBoss) {
  _baseCharacter = Assets::FindTemplate(bossTemplates.at(modelBoss));
  return _baseCharacter;
}

// The result refers to baseStatInfo itself, so the next call overwrites what an earlier caller
// still holds.
const CharacterStatInfo& BossData::SetUpBoss(int dungeonLevel) {
  baseStatInfo.Get(CharacterStatType::Health).initValue = GetHealth(dungeonLevel);
  baseStatInfo.Get(CharacterStatType::Damage).initValue = GetDamage(dungeonLevel);
  baseStatInfo.Get(CharacterStatType::AttackRange).initValue = OwnAttackRange(_baseCharacter);
  return baseStatInfo;
}

KRNumber BossData::GetHealth(int level) {
  return AtLevel(BASE_HEALTH_BOSS, HEALTH_PERCENT_PER_LEVEL, level);
}

KRNumber BossData::GetDamage(int level) {
  return AtLevel(BASE_ATTACK_BOSS, DAMAGE_PERCENT_PER_LEVEL, level);
}

KRNumber BossData::GetLeafReward(int level) {
  return KRNumber(BASE_LEAF_REWARD + static_cast<float>(level));
}

void BossData::Load(const CatalogueFile& file) {
  file.Read(*this);
  file.Require(baseStatInfo.stats.size() == CHARACTER_STAT_COUNT, "baseStatInfo", "is missing");
  file.Require(bossTemplates.size() == MODEL_COUNT, "bossTemplates", "expected six");
  for (int model = 0; model < MODEL_COUNT; ++model) {
    file.Require(static_cast<bool>(Assets::FindTemplate(bossTemplates[model])),
                 fmt::format("bossTemplates[{}]", model), "there is no such template");
  }
}
