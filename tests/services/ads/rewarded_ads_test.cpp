/*
 * Follows a rewarded video from the request to its answer, whether it is watched, skipped, fails,
 * is not there or is asked for too early. Request collects the answers in a list and a listener
 * counts the completion signals, so a test can tell no answer from a false one and one payment
 * from two. The on-screen mark outlasts an ad by about a second, hence the waits of 1.1 s before
 * it is expected to be gone.
 */
#include "engine/core/time.h"
#include "framework/signals/game_signal.h"
#include "platform/json/json_record.h"
#include "services/ads/ads_manager.h"
#include "support/services_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RewardedAdsTest : public ServicesTest {
 protected:
  void StartWith(Settings::Local::Ads ads) {
    Local().ads = ads;
    Start();
    StartAds();
    GameSignal::Ads().OnWatchRewardAdsComplete.AddListener([this] { ++signalCount; });
  }

  void Request() {
    AdsManager::Instance().ShowRewardedVideo([this](bool paid) { answers.push_back(paid); },
                                             "rew_add_meat");
    game.Frames();
  }

  std::vector<int> answers;
  int signalCount = 0;
};

TEST_F(RewardedAdsTest, ARequestBeforeTheFacadeHasStartedIsIgnored) {
  game.Start();
  // The facade exists but has not started. Without this check the test could pass for want of the
  // object.
  ASSERT_EQ(Scenes::Find<AdsManager>(), &AdsManager::Instance());
  Request();
  game.Wait(0.5);
  EXPECT_FALSE(game.Shows("No ads available. Try again!"));
  EXPECT_FALSE(AdsManager::IsOnShowAd());
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(RewardedAdsTest, AWatchedAdPaysOnceAndReportsItsRevenue) {
  StartWith(Settings::Local::Ads::Fill);
  Request();
  EXPECT_TRUE(game.Shows("Test ad"));
  EXPECT_FALSE(game.CanTap("LocalAd.close"));
  WatchAd();
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(signalCount, 1);

  // 0.9 s and then 1.1 s after the ad lie on either side of the second for which the mark stays
  // up.
  game.Wait(0.9);
  EXPECT_TRUE(AdsManager::IsOnShowAd());
  game.Wait(0.2);
  EXPECT_FALSE(AdsManager::IsOnShowAd());

  // The order counts as well. The last event is the next ad, loaded once this one was used up.
  EXPECT_THAT(Events(),
              ElementsAre("ad_rewarded_load_success", "ad_inter_load_success",
                          "ad_rewarded_start_show", "ad_rewarded_show_success", "ad_impression",
                          "rew_add_meat", "ad_rewarded_complete", "ad_rewarded_load_success"));
  EXPECT_EQ(Events("ad_impression").at(0), Json({{"ad_platform", "ironSource"},
                                                 {"ad_source", "local"},
                                                 {"ad_unit_name", "test"},
                                                 {"ad_format", "rewarded_video"},
                                                 {"currency", "USD"},
                                                 {"value", "0.012"}}));
  const Json record = Records("q_sdk_ads_data").at(0);
  EXPECT_EQ(record["type"], "Reward");
  EXPECT_EQ(record["adWhere"], "rew_add_meat");
  EXPECT_EQ(record["adMediation"], "IronSource");
}

TEST_F(RewardedAdsTest, ASkippedAdPaysNothingNotEvenWhenTheNextIsWatched) {
  StartWith(Settings::Local::Ads::Fill);
  Request();
  game.Tap("LocalAd.skip");
  game.Wait(1.1);
  // A skip gives no answer at all, whereas a failed show answers false.
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(signalCount, 0);
  EXPECT_FALSE(AdsManager::IsOnShowAd());

  Request();
  // If the skipped request were still waiting, this reward would answer it too and the list would
  // hold two entries.
  WatchAd();
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(RewardedAdsTest, WithoutAnAdTheToastShowsAndNothingCountsAsOnScreen) {
  StartWith(Settings::Local::Ads::None);
  Request();
  game.Wait(0.5);
  EXPECT_TRUE(game.Shows("No ads available. Try again!"));
  EXPECT_THAT(answers, IsEmpty());
  // The other two kinds are asked for as well, because a request that finds no ad must not leave
  // the mark set for them either.
  AdsManager::Instance().ShowInterstitial({}, "inter_win_popup");
  AdsManager::Instance().ShowAppOpenAds({});
  EXPECT_FALSE(AdsManager::IsOnShowAd());
}

TEST_F(RewardedAdsTest, AFailedShowAnswersFalse) {
  StartWith(Settings::Local::Ads::Fail);
  Request();
  game.Wait(1.1);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(signalCount, 0);
  EXPECT_FALSE(AdsManager::IsOnShowAd());
}

TEST_F(RewardedAdsTest, TheGameStandsStillBehindTheCardWhateverPopupsDoWithTheTimeScale) {
  StartWith(Settings::Local::Ads::Fill);
  Time::SetScale(0);
  Request();
  const double before = Time::Now();
  // This is what a popup closing behind the ad would do. The clock must stand still all the same,
  // so the ad cannot rely on the time scale alone.
  Time::SetScale(1);
  game.Wait(10);
  EXPECT_EQ(Time::Now(), before);

  game.Tap("LocalAd.close");
  game.Wait(1);
  // With the ad closed, the scale set last applies again, and one second of waiting adds one
  // second of game time.
  EXPECT_NEAR(Time::Now(), before + 1, 0.05);
}

TEST_F(RewardedAdsTest, TheEndOfOneAdDoesNotClearTheMarkOfTheNext) {
  StartWith(Settings::Local::Ads::Fill);
  Request();
  WatchAd();
  game.Wait(0.8);
  Request();
  WatchAd();
  // By now 1.3 s have passed since the first ad ended, so its delayed clearing is due. The second
  // ended only 0.5 s ago and must still hold the mark.
  game.Wait(0.5);
  EXPECT_TRUE(AdsManager::IsOnShowAd());
}

}  // namespace
