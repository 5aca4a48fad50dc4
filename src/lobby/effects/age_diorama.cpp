/*
 * Dresses the diorama for an age and keeps it fitted to its frame. `Show` sets the pictures and
 * stations a unit at each post, and `ShowPlayerArmy` then hides the posts of locked tiers.
 */
#include "lobby/effects/age_diorama.h"

#include "engine/animation/rig.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"

namespace {

/// The last part of a unit's address is the name of its rig.
std::string RigNameOf(const GenesisUnit& unit) {
  // "units/stone/slinger" gives "slinger". Without a slash, `npos + 1` wraps to 0 and the whole
  // address is the name.
  return unit.unitTemplate.substr(unit.unitTemplate.rfind('/') + 1);
}

}  // namespace

void AgeDiorama::Show(int age) {
  const TimelineData& timeline = AllTimelineData::GetInstance().GetCurrentTimeline();
  landscape->SetSprite(timeline.bgs.at(age));
  // A crystal's address is the name of its picture too.
  stronghold->SetSprite(Sprite(timeline.crystalTemplates.at(age)));
  for (int tier = 0; tier < TIER_COUNT; ++tier) {
    Station(tier, timeline.ages.at(age).characters.at(tier));
  }
}

void AgeDiorama::ShowPlayerArmy() {
  const PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  Show(progress.currentUnlockAge);
  // Has to follow `Show`, which turns every post on.
  for (int tier = 0; tier < TIER_COUNT; ++tier) {
    posts[tier]->SetActive(progress.IsUnlocked(static_cast<TierType>(tier)));
  }
}

void AgeDiorama::LateUpdate() {
  // The smaller ratio keeps the whole stage in view: a frame of 990 by 400 allows 1.5 and 1.25, so
  // the scale is 1.25.
  const Vec2 room = GetRect().Size() / STAGE_SIZE;
  const float scale = std::min(room.x, room.y);
  if (scale != stage->LocalScale().x) stage->SetLocalScale(scale);
}

void AgeDiorama::Station(int tier, const GenesisUnit& unit) {
  Node& post = *posts[tier];
  Rig* figure = post.Get<Rig>();
  // The rig is replaced only when the post gets another unit.
  if (_stationed[tier] != unit.unitTemplate) {
    _stationed[tier] = unit.unitTemplate;
    if (figure) figure->Remove();
    figure = &post.Add<Rig>(RigNameOf(unit));
  }
  post.SetActive(true);
  figure->Play(0, "idle", true);
}
