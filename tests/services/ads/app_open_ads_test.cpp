/*
 * Leaves the game, comes back and checks whether an ad greets the return. StartSecondRun gets past
 * the rule that the very first run shows none, and ShowsOnReturn makes one trip and watches the ad
 * that comes, so that the next trip starts without one on screen.
 */
#include "platform/json/json_record.h"
#include "services/ads/ads_manager.h"
#include "support/services_test.h"

namespace {

class AppOpenAdsTest : public ServicesTest {
 protected:
  void StartSecondRun() {
    Start();
    Restart();
    StartAds();
  }

  /// Leaves the app for that long, and sits through the ad if one greets the return.
  bool ShowsOnReturn(double secondsAway = 1) {
    game.Pause();
    game.Wait(secondsAway);
    game.Resume();
    game.Frames();
    if (!game.Shows("Welcome back")) return false;
    WatchAd();
    return true;
  }
};

TEST_F(AppOpenAdsTest, TheVeryFirstRunShowsNone) {
  Start();
  StartAds();
  // An ad is ready, so it is the first run and not a lack of ads that keeps the return free of
  // one.
  EXPECT_TRUE(AdsManager::Instance().IsAppOpenAdsAvailable());
  EXPECT_FALSE(ShowsOnReturn());
}

TEST_F(AppOpenAdsTest, TwoAdsAreFortyFiveSecondsOfPlayApart) {
  StartSecondRun();
  EXPECT_TRUE(ShowsOnReturn());
  game.Wait(42);
  EXPECT_FALSE(ShowsOnReturn());
  // 42 s fall short of the 45, and these 5 more make 47.
  game.Wait(5);
  EXPECT_TRUE(ShowsOnReturn());

  EXPECT_EQ(Events("aoa").size(), 2u);
  const Json impression = Events("ad_impression").at(0);
  EXPECT_EQ(impression["ad_source"], "app_open_ad");
  // The product is a float widened to double. A plain 0.004 differs from it in the last digits and
  // would fail the exact comparison.
  EXPECT_EQ(impression["value"].get<double>(), double{4000 * 0.000001f});
  EXPECT_EQ(Records("q_sdk_ads_data").at(0)["type"], "AppOpen");
}

TEST_F(AppOpenAdsTest, AnAdLoadedFourHoursAgoIsNotShown) {
  StartSecondRun();
  EXPECT_FALSE(ShowsOnReturn(4 * 3600));
}

TEST_F(AppOpenAdsTest, NoneComesOnTopOfARewardedVideo) {
  StartSecondRun();
  AdsManager::Instance().ShowRewardedVideo({}, "rew_speed_up");
  EXPECT_FALSE(ShowsOnReturn());
  game.Tap("LocalAd.skip");
  // The on-screen mark outlives an ad by about a second, and a return before that would still find
  // it set.
  game.Wait(1.1);
  EXPECT_TRUE(ShowsOnReturn());
}

TEST_F(AppOpenAdsTest, OneShownThroughTheFacadeLeavesNoMarkBehind) {
  StartSecondRun();
  AdsManager::Instance().ShowAppOpenAds({});
  EXPECT_TRUE(AdsManager::IsOnShowAd());
  WatchAd();
  game.Wait(1.1);
  EXPECT_FALSE(AdsManager::IsOnShowAd());
}

TEST_F(AppOpenAdsTest, AFailedShowLoadsTheNextAd) {
  Local().ads = Settings::Local::Ads::Fail;
  StartSecondRun();
  EXPECT_FALSE(ShowsOnReturn());
  game.Wait(47);
  EXPECT_TRUE(AdsManager::Instance().IsAppOpenAdsAvailable());
}

}  // namespace
