/*
 * Reads the timelines, validates them and answers lookups by the player's progress. Validation has
 * two passes: `Load` checks list sizes and values, and `CheckTemplates` later resolves the
 * template addresses, indexing ages and tiers on the strength of the first pass. Lookups wrap the
 * timeline number around the list, while the health and price factors use the unwrapped number and
 * so keep growing after the list starts over.
 */
#include "model/ages/timeline_data.h"

#include "model/enum_table.h"
#include "model/player/player_model.h"

namespace {

constexpr float SECOND_TIMELINE_COST = 1.02f;
constexpr float COST_GROWTH_PER_TIMELINE = 0.1f;

// The player's age count is one less than the number of ages here. Changing one without the other
// stops the build.
static_assert(TimelineData::AGES == PlayerAgeInfo::AGE_COUNT + 1);

int PlayerTimeline() { return PlayerModel::PlayerAgeInfo().currentTimeline; }

void CheckUnit(const GenesisUnit& unit, const CatalogueFile& place) {
  place.Require(!unit.unitName.empty(), "unitName", "is missing");
  place.Require(!unit.unitTemplate.empty(), "unitTemplate", "is missing");
  place.Require(static_cast<bool>(unit.unitIcon), "unitIcon", "is missing");
  place.Require(unit.unlockPrice >= KRNumber::Zero(), "unlockPrice", "must not be negative");
  // Comparing the count also catches a stat list that was left out, since that one is empty and
  // the loop below would pass it.
  place.Require(unit.statInfo.stats.size() == CHARACTER_STAT_COUNT, "statInfo", "is missing");
  for (const BaseStat& stat : unit.statInfo.stats) {
    place.In("statInfo")
        .Require(stat.initValue > KRNumber::Zero(), MemberName(stat.statType), "must be above 0");
  }
}

void CheckAge(const GenesisData& age, const CatalogueFile& place) {
  place.Require(!age.ageName.empty(), "ageName", "is missing");
  place.Require(static_cast<bool>(age.ageIcon), "ageIcon", "is missing");
  place.Require(age.evolveCost >= KRNumber::Zero(), "evolveCost", "must not be negative");
  place.Require(age.enemyCrystalBaseHealth > KRNumber::Zero(), "enemyCrystalBaseHealth",
                "must be above 0");
  // Must come before the loop, which indexes `characters` without a bounds check and relies on a
  // failed requirement throwing.
  place.Require(age.characters.size() == TIER_COUNT, "characters", "expected one for each tier");
  for (int tier = 0; tier < TIER_COUNT; ++tier) {
    const GenesisUnit& unit = age.characters[tier];
    const CatalogueFile unitPlace = place.In("characters", tier);
    CheckUnit(unit, unitPlace);
    // `GenesisData::Unit` uses the tier as an index, so a unit's position has to equal its tier's
    // enum value.
    unitPlace.Require(unit.unitTier == static_cast<TierType>(tier), "unitTier", "is out of order");
    unitPlace.Require(unit.meatCost > 0, "meatCost", "must be above 0");
  }
  // The boss shares only the common unit checks. Its tier and meat cost are not examined, as it
  // has no place in the tier list.
  CheckUnit(age.bossUnit, place.In("bossUnit"));
}

void RequireOnePerAge(const auto& list, const CatalogueFile& place, std::string_view field) {
  // The message spells out six, so it has to change together with `AGES`.
  place.Require(list.size() == TimelineData::AGES, field, "expected one for each of the six ages");
}

void CheckTimeline(const TimelineData& timeline, const CatalogueFile& place) {
  // These three sizes come first because the loop below, and later `CheckTemplatesOf`, index by
  // age up to `AGES`.
  RequireOnePerAge(timeline.ages, place, "ages");
  RequireOnePerAge(timeline.crystalTemplates, place, "crystalTemplates");
  RequireOnePerAge(timeline.bgs, place, "bgs");
  for (int age = 0; age < TimelineData::AGES; ++age) {
    CheckAge(timeline.ages[age], place.In("ages", age));
  }
}

void RequireTemplate(const Template& found, const CatalogueFile& place, std::string_view field) {
  place.Require(static_cast<bool>(found), field, "there is no such template");
}

void CheckTemplatesOf(const TimelineData& timeline, const CatalogueFile& place) {
  for (int index = 0; index < TimelineData::AGES; ++index) {
    const GenesisData& age = timeline.ages[index];
    const CatalogueFile agePlace = place.In("ages", index);
    // Crystal addresses sit in a list on the timeline itself, so the error names the timeline and
    // puts the index into the field name.
    RequireTemplate(timeline.CrystalTemplate(index), place,
                    fmt::format("crystalTemplates[{}]", index));
    RequireTemplate(age.bossUnit.UnitTemplate(), agePlace, "bossUnit.unitTemplate");
    for (int tier = 0; tier < TIER_COUNT; ++tier) {
      RequireTemplate(age.characters[tier].UnitTemplate(), agePlace.In("characters", tier),
                      "unitTemplate");
    }
  }
}

}  // namespace

Template TimelineData::CrystalTemplate(int age) const {
  return Assets::FindTemplate(crystalTemplates.at(age));
}

const TimelineData& AllTimelineData::GetCurrentTimeline() const {
  return GetCurrentTimeline(PlayerTimeline());
}

const TimelineData& AllTimelineData::GetCurrentTimeline(int timeline) const {
  // With 3 timelines, number 4 gives index 1. `Load` refuses an empty list, which would make this
  // a division by zero. The signed size keeps a negative number negative, so `at` throws for it.
  return timelineDataLst.at(timeline % std::ssize(timelineDataLst));
}

const GenesisData& AllTimelineData::PlayerAge() const {
  return Age(PlayerModel::PlayerAgeInfo().currentUnlockAge);
}

float AllTimelineData::GetCurrentHpConfigEnemy() const {
  return GetHpConfigEnemy(PlayerTimeline());
}

float AllTimelineData::GetHpConfigEnemy(int timeline) const {
  // Grows linearly and does not wrap: a base of 1 and a step of 0.5 give 2.5 on timeline 3.
  return baseHpEnemy + baseEachHpEnemy * static_cast<float>(timeline);
}

float AllTimelineData::GetUnlockCost() {
  const int timeline = PlayerTimeline();
  if (timeline <= 0) return 1;
  // The step is added, not compounded: timeline 1 costs 1.02 times the catalogue price, timeline 2
  // 1.12 times and timeline 3 1.22 times. Timeline 0 pays the plain price.
  return SECOND_TIMELINE_COST + COST_GROWTH_PER_TIMELINE * static_cast<float>(timeline - 1);
}

void AllTimelineData::Load(const CatalogueFile& file) {
  file.Read(*this);
  // Together these two rules keep the enemy health factor above 0 on every timeline from 0 up.
  file.Require(baseHpEnemy > 0, "baseHpEnemy", "must be above 0");
  file.Require(baseEachHpEnemy >= 0, "baseEachHpEnemy", "must not be negative");
  RequireOnePerAge(amountWaveByPA3, file, "amountWaveByPA3");
  file.Require(!timelineDataLst.empty(), "timelineDataLst", "expected at least one");
  for (std::size_t index = 0; index < timelineDataLst.size(); ++index) {
    CheckTimeline(timelineDataLst[index], file.In("timelineDataLst", index));
  }
}

void AllTimelineData::CheckTemplates(const CatalogueFile& file) const {
  for (std::size_t index = 0; index < timelineDataLst.size(); ++index) {
    CheckTemplatesOf(timelineDataLst[index], file.In("timelineDataLst", index));
  }
}
