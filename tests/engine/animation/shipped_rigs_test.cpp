/*
 * Loads the rigs that ship with the game and checks that they have the animations, events and
 * points expected of them. Requirements for all units run over the full list of rigs; those for
 * bosses, shooters and the golem go by name.
 */
#include "engine/animation/rig_definition.h"
#include "support/scene_test.h"

namespace {

using ShippedRigsTest = SceneTest;

void ExpectAnimations(const RigDefinition& rig, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    const RigAnimation* animation = rig.FindAnimation(name);
    // Leaves only this helper, before the null pointer is used; the calling test goes on.
    ASSERT_TRUE(animation) << name;
    EXPECT_FALSE(animation->channels.empty()) << name;
    // An attack must strike exactly once, and other animations must not strike at all.
    const int blows = name == "attack" || name == "special" ? 1 : 0;
    EXPECT_EQ(std::ranges::count(animation->events, "Attack", &RigEvent::name), blows) << name;
  }
}

TEST_F(ShippedRigsTest, EveryUnitHasWhatTheBattleAsksOfIt) {
  const std::vector<std::string> names = RigDefinition::CheckAll();
  // Guards against an empty list, with which the loop below would pass without checking anything.
  EXPECT_THAT(names, testing::Contains("clubman"));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const RigDefinition& rig = RigDefinition::Load(name);
    ExpectAnimations(rig, {"idle", "walk", "attack", "stun"});
    // A missing point makes `at` throw, which fails the test as well.
    EXPECT_GT(rig.points.at("aim").y, 0);
    EXPECT_GT(rig.points.at("top").y, rig.points.at("aim").y);
  }
  for (const char* boss :
       {"cave_brute", "bone_shaman", "minotaur", "black_baron", "iron_admiral", "titan_mech"}) {
    SCOPED_TRACE(boss);
    ExpectAnimations(RigDefinition::Load(boss), {"special"});
  }
  for (const char* shooter :
       {"rock_thrower", "slinger", "bone_shaman", "archer", "crossbowman", "musketeer", "cannon",
        "iron_admiral", "laser_trooper", "walker", "titan_mech"}) {
    EXPECT_TRUE(RigDefinition::Load(shooter).points.contains("shoot")) << shooter;
  }
  ExpectAnimations(RigDefinition::Load("golem"), {"appear", "roar"});
}

}  // namespace
