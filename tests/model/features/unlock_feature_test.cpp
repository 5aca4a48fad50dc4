/*
 * Checks when features open, by age reached or by battles fought, on tables made in the test and
 * the progress of the running game.
 */
#include "model/features/unlock_feature_data.h"
#include "model/model_links.h"
#include "support/model_test.h"

namespace {

using enum FeatureType;
using UnlockFeatureTest = ModelTest;

TEST_F(UnlockFeatureTest, FeatureOfAnAgeStaysOpenOnLaterTimelines) {
  UnlockFeatureData table;
  // Ages count from 0 but are shown from 1, so 3 reads as genesis 4.
  table.unlockInfos = {{.type = Dungeon, .isUnlockByPlayCount = false, .ageCount = 3}};
  EXPECT_EQ(table.GetLockDescription(Dungeon), "Unlock at genesis 4");
  Progress().currentUnlockAge = 2;
  EXPECT_FALSE(table.IsUnlocked(Dungeon));
  Progress().EvolveAge();
  EXPECT_TRUE(table.IsUnlocked(Dungeon));
  // This sets the unlocked age back to 0, so the feature must stay open on account of the
  // timeline.
  Progress().UnlockTimeline();
  EXPECT_TRUE(table.IsUnlocked(Dungeon));
}

TEST_F(UnlockFeatureTest, BattlesOpenFeaturesButTheExitAlsoWaitsForItsRemoteAge) {
  UnlockFeatureData table;
  table.Generate();
  ModelLinks::Current().showButtonPause = [] { return 2; };
  EXPECT_FALSE(table.IsUnlocked(Shop));
  EXPECT_EQ(table.GetLockDescription(Shop), "Fight more battles to unlock this!");

  PlayerModel::PlayerBattleCount().SetValue(1);
  Progress().EvolveAge();
  EXPECT_TRUE(table.IsUnlocked(Shop));
  EXPECT_FALSE(table.IsUnlocked(ExitButton));
  // Age 2 meets the value returned by showButtonPause; at age 1 the battle alone was not enough.
  Progress().EvolveAge();
  EXPECT_TRUE(table.IsUnlocked(ExitButton));
}

}  // namespace
