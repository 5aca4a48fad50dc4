/*
 * Runs campaign battles on made-up wave data and checks when enemies come, how many there are,
 * which script is picked and where units stand. The tests overwrite the shared campaign data first
 * and start the battle afterwards. They then step the game frame by frame, or wound the enemy
 * crystal, and read the result from the running battle. A battle is ended before the next one
 * starts, so one test can compare several.
 */
#include "battle/crystals/crystal.h"
#include "battle/modes/campaign_mode.h"
#include "battle/waves/units_out_campaign_data.h"
#include "model/player/game_settings_model.h"
#include "services/remote/q_remote.h"
#include "support/battle_test.h"

namespace {

using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

class EnemyWavesTest : public BattleTest {
 protected:
  static CampaignData& Scripts() { return CampaignData::GetInstance(); }
  // The cast is to a reference, so it throws std::bad_cast if the running battle is not a
  // campaign.
  static CampaignMode& Campaign() { return dynamic_cast<CampaignMode&>(Battle().CurrentMode()); }

  /// Every battle from now on has one enemy at each of these times.
  static void UseScript(const std::vector<float>& times) {
    CampaignEnemyInfo script{.probability = 1};
    for (const float time : times) script.waves.push_back({time, {{TierType::Melee, 1}}});
    Scripts().level1Wave = script;
    // All the lists get the same single script, so the level and the enemy age make no difference
    // to what is played.
    Scripts().campaignWaves = Scripts().campaignWaves2To5 = Scripts().campaignWaves6 = {script};
  }

  /// The moments at which waves come within that many seconds.
  std::vector<float> WaveTimes(int enemyAge, PhaseType phase, double seconds) {
    StartCampaign(enemyAge, phase);
    FortifyCrystals();
    std::vector<float> times;
    for (int frame = 1; frame * Driver::FRAME <= seconds; ++frame) {
      game.Frames();
      // At most one wave is noted per frame, so two that came in the same frame would be recorded
      // one frame apart.
      if (Campaign().Wave() > std::ssize(times)) times.push_back(frame * Driver::FRAME);
    }
    EndBattle();
    return times;
  }

  // Pointwise also compares the lengths, so a missing or an extra wave fails as surely as one more
  // than 0.1 s off.
  static auto At(std::vector<float> times) { return Pointwise(FloatNear(0.1f), times); }

  // The share is of the crystal's initial value, not of what is left: going to 0.6 and then to 0.2
  // leaves 20%, not 12%. The loss is divided by the crystal's damage factor to make up for the
  // scaling of the hit.
  static void WoundEnemyCrystalTo(float share) {
    Crystal& crystal = *Battle().EnemyCrystal();
    const KRNumber loss = crystal.healthStat.currentValue - crystal.healthStat.initValue * share;
    crystal.TakenDamage(loss / Crystal::DAMGE_PERCENT_TO_CRYSTAL);
  }
};

TEST_F(EnemyWavesTest, TheMiddleAgesComeEarlyAndTheGameSpeedShortensEveryWait) {
  UseScript({2, 6, 10});
  // The first wave keeps its 2 s, the scripted gaps of 4 s shrink to 3 s (2, 5, 8), and an endless
  // wave follows 10 s after the script, at 18. The next would come at 28, outside the window.
  EXPECT_THAT(WaveTimes(2, PhaseType::Phase_3, 19), At({2, 5, 8, 18}));
  GameSettingsModel::Instance().gameUnlockSpeedUp.SetValue(2);
  // Double speed halves the times above: 18 becomes 9, and the wave due at 28 now comes at 14,
  // inside the 15 s.
  EXPECT_THAT(WaveTimes(2, PhaseType::Phase_3, 15), At({1, 2.5, 4, 9, 14}));
  EXPECT_EQ(CampaignData::GetTimeSpawn(80, 3, 7), 67);
  EXPECT_EQ(CampaignData::GetTimeSpawn(80, 5, 7), 80);
}

TEST_F(EnemyWavesTest, EachVariantAndPhasePlaysItsShareOfTheScript) {
  struct Case {
    int variant;
    int timeline;
    PhaseType phase;
    int waves;
  };
  // The script ends at 0.8 s and the first endless wave comes 10 s later, at about 10.8. The
  // window of 11.5 s therefore holds exactly one of them.
  const int withEndless = 8 + 1;
  UseScript({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f});
  // Fewer than the eight scripted waves, so that the cut shows: variant 2 stops at five in
  // timeline 0 but plays everything in timeline 1.
  AllTimelineData::GetInstance().amountWaveByPA3[0] = 5;
  for (const auto& [variant, timeline, phase, waves] : {
           Case{1, 0, PhaseType::Phase_1, 4},
           Case{1, 0, PhaseType::Phase_2, 7},
           Case{1, 0, PhaseType::Phase_3, withEndless},
           Case{0, 0, PhaseType::Phase_1, withEndless},
           Case{2, 0, PhaseType::None, 5},
           Case{2, 1, PhaseType::None, withEndless},
       }) {
    SetWaveVariant(variant);
    Progress().currentTimeline = timeline;
    EXPECT_EQ(WaveTimes(0, phase, 11.5).size(), waves) << variant << " " << static_cast<int>(phase);
  }
}

TEST_F(EnemyWavesTest, AShortScriptEndsEarly) {
  UseScript({1, 2});
  // An endless wave would come at about 12 s, so a window of 13 s shows that none follows in this
  // phase.
  EXPECT_THAT(WaveTimes(0, PhaseType::Phase_2, 13), At({1, 2}));
}

TEST_F(EnemyWavesTest, TheScriptGoesByTheLevelAndThenByTheEnemyAge) {
  // Addresses are compared because the question is which entry is returned, not what it holds.
  EXPECT_EQ(&Scripts().GetCampaign(0), &Scripts().level1Wave);
  quorix::QuorixConfig::Instance<QRemote>().use_easy_difficult_level = false;
  EXPECT_EQ(&Scripts().GetCampaign(0), &Scripts().campaignWaves[0]);

  Progress().currentBattleAge = 5;
  Scripts().campaignWaves2To5 = {{.probability = 0.2f}, {.probability = 0.8f}};
  int seconds = 0;
  for (int i = 0; i < 1000; ++i) {
    // Counts how often the second script is drawn, over enemy ages 1 to 4. With a weight of 0.8
    // that is about 800 of 1000, with a standard deviation near 13, so a margin of 50 leaves room
    // for chance.
    seconds += &Scripts().GetCampaign(1 + i % 4) == &Scripts().campaignWaves2To5[1];
  }
  EXPECT_NEAR(seconds, 800, 50);
  Scripts().campaignWaves6.resize(1);
  EXPECT_EQ(&Scripts().GetCampaign(5), &Scripts().campaignWaves6[0]);
}

TEST_F(EnemyWavesTest, AWaveStandsInColumnsThatRunOnAcrossItsGroups) {
  const auto offsetsOf = [](const std::vector<WaveWithTier>& groups) {
    StartCampaign();
    Campaign().SpawnEnemiesByAge(AllTimelineData::GetInstance().Age(0), groups);
    std::vector<float> offsets;
    for (const BaseCharacter* unit : Units(TeamId::Enemy)) {
      // No frame runs between the spawn and this reading, so the units have not yet walked off
      // their places.
      const Vec2 offset = unit->GetNode().Position() - Battle().GetSpawnPoint(TeamId::Enemy);
      offsets.insert(offsets.end(), {offset.x, offset.y});
    }
    EndBattle();
    return offsets;
  };
  // The list holds x and y by turns. Columns are 0.275 apart and hold one and two units
  // alternately: one at 0, two at 0.275, one at 0.55, and the fifth unit opens the column at
  // 0.825.
  EXPECT_THAT(offsetsOf({{TierType::Melee, 5}}),
              Pointwise(FloatNear(0.001f),
                        std::vector<float>{0, 0, 0.275, 0.4, 0.275, -0.4, 0.55, 0, 0.825, 0.4}));
  // The Ranger group goes on at 0.275 instead of starting again at 0.
  EXPECT_THAT(
      offsetsOf({{TierType::Melee, 2}, {TierType::Ranger, 2}}),
      Pointwise(FloatNear(0.001f), std::vector<float>{0, -0.4, 0, 0.4, 0.275, -0.4, 0.55, 0}));
}

TEST_F(EnemyWavesTest, AnEndlessWaveGroupsItsDrawsByTier) {
  const auto wave =
      UnitsOutCampaignData::GetWave({{100, 200}}, {{50, TierType::Rider}, {25, TierType::Ranger}});
  std::map<TierType, int> counts;
  // Assigns rather than adds, so a tier split over two groups would lose units and the sum of 200
  // below would fail.
  for (const WaveWithTier& group : wave) counts[group.type] = group.eCount;
  EXPECT_EQ(wave.size(), 3);
  EXPECT_EQ(counts[TierType::Melee] + counts[TierType::Ranger] + counts[TierType::Rider], 200);
  // Rider has 50 of 100, hence about 100 of the 200 draws. Melee is not listed and gets what the
  // listed shares leave.
  EXPECT_NEAR(counts[TierType::Rider], 100, 25);
  EXPECT_THAT(UnitsOutCampaignData::GetWave({{0, 3}}, {}), IsEmpty());
}

TEST_F(EnemyWavesTest, EachHitCallsOneBossAtMostAndOnlyInTheLastPhase) {
  // Each entry gives the crystal share that calls the boss, its health factor and its size, as the
  // checks below show.
  Scripts().bossWaves = {{0.5f, 2, 1.5f}, {0.3f, 1, 1}};
  StartCampaign(0, PhaseType::Phase_2);
  WoundEnemyCrystalTo(0.2f);
  EXPECT_THAT(Units(TeamId::Enemy), IsEmpty());
  EndBattle();

  StartCampaign(0, PhaseType::Phase_3);
  WoundEnemyCrystalTo(0.6f);
  EXPECT_THAT(Units(TeamId::Enemy), IsEmpty());
  // This one hit passes both thresholds, 0.5 and 0.3, yet only the first boss comes.
  WoundEnemyCrystalTo(0.2f);
  ASSERT_EQ(Units(TeamId::Enemy).size(), 1);
  BaseCharacter& first = *Units(TeamId::Enemy)[0];
  // Read before the kill, because the comparison is made after this boss is gone.
  const float firstHealth = Stat(first, CharacterStatType::Health);
  EXPECT_EQ(first.GetNode().LocalScale().y, 1.5);
  Kill(first);
  game.Wait(2);

  WoundEnemyCrystalTo(0.15f);
  // The hit before this one has called the second boss; with no entry left, this one must add
  // nobody.
  WoundEnemyCrystalTo(0.1f);
  ASSERT_EQ(Units(TeamId::Enemy).size(), 1);
  const BaseCharacter& second = *Units(TeamId::Enemy)[0];
  EXPECT_EQ(second.GetNode().LocalScale().y, 1);
  EXPECT_EQ(Stat(second, CharacterStatType::Health), firstHealth / 2);
}

}  // namespace
