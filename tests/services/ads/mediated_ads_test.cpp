/*
 * Covers interstitials, the banner and the events of the mediation service. The first groups use
 * the local ads and play time forward to either side of a limit. The last group puts in a service
 * that stays silent and keeps the listener it was given, so that a test can raise events in any
 * order and count the loads that follow.
 */
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "local/ads/local_mediated_ads.h"
#include "model/player/player_model.h"
#include "platform/json/json_record.h"
#include "services/ads/ads_demo.h"
#include "services/ads/ads_manager.h"
#include "services/ads/level_play_ads.h"
#include "support/services_test.h"

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InterstitialTest : public ServicesTest {
 protected:
  // Tests name moments since start-up, and the time already spent is taken off, so the moment must
  // still lie ahead.
  void WaitUntilSecond(double second) { game.Wait(second - Time::RealSinceStartup()); }

  /// Asks for one and, if it comes, leaves it at once.
  bool Shows() {
    AdsManager::Instance().ShowInterstitial({}, "inter_win_popup");
    game.Frames();
    if (!game.Shows("Test ad")) return false;
    game.Tap("LocalAd.skip");
    return true;
  }
};

TEST_F(InterstitialTest, TheFirstComesAfterThreeMinutesAndTheNextAMinuteLater) {
  Start();
  StartAds();
  WaitUntilSecond(179);
  EXPECT_FALSE(Shows());
  WaitUntilSecond(181);
  EXPECT_TRUE(Shows());
  // The last ad came at 181, so 240 is 59 s after it and 242 is 61 s after it.
  WaitUntilSecond(240);
  EXPECT_FALSE(Shows());
  // A refused request must not set the mark, and the one from the ad at 181 is long gone.
  EXPECT_FALSE(AdsManager::IsOnShowAd());
  WaitUntilSecond(242);
  EXPECT_TRUE(Shows());
  for (const char* name : {"ad_banner_start_show", "ad_inter_show", "inter_win_popup"}) {
    // Four requests were made and two ads shown, so the refused ones report nothing.
    EXPECT_EQ(Events(name).size(), 2u) << name;
  }
}

TEST_F(InterstitialTest, TheRemoteValuesGateThemByThePlayersAge) {
  // A range includes its level_start but not its level_end: age 3 belongs to the second range and
  // waits 30 s, not 70.
  Local().remoteConfig = {{"inter_ad_show_at_level", "3"}, {"time_delay_show_inter", R"({"data": [
      {"level_start": 0, "level_end": 3, "level_time": 70},
      {"level_start": 3, "level_end": 5, "level_time": 30}]})"}};
  Start();
  StartAds();
  // The reference leads into the player model, so the assignments below change the age that the
  // ads read.
  int& age = PlayerModel::PlayerAgeInfo().currentUnlockAge;
  WaitUntilSecond(181);
  // The three minutes are over, so only the age can refuse this one.
  age = 2;
  EXPECT_FALSE(Shows());
  age = 3;
  EXPECT_TRUE(Shows());
  // Enough for the 30 s of age 3, but not for the 70 s of the range below it.
  game.Wait(31);
  EXPECT_TRUE(Shows());
  age = 5;
  // Age 5 lies past the last range, and the answer is then 70, the same as in the first.
  EXPECT_EQ(LevelPlayConfig::GetMinTimeBwShowInter(), 70);
}

TEST_F(InterstitialTest, AFailedShowCallsNobodyAndClearsTheMark) {
  Local().ads = Settings::Local::Ads::Fail;
  Start();
  StartAds();
  WaitUntilSecond(181);
  AdsManager::Instance().ShowInterstitial([] { ADD_FAILURE(); }, "inter_lose_popup");
  // The mark goes up with the request, before the show is known to have failed.
  EXPECT_TRUE(AdsManager::IsOnShowAd());
  game.Wait(1.1);
  EXPECT_FALSE(AdsManager::IsOnShowAd());
}

using BannerTest = ServicesTest;

TEST_F(BannerTest, ALoadedBannerStaysUpAndTheDebugPanelHidesAndShowsIt) {
  Start();
  // The flag has to be set between the two starts, when the component exists but no banner has
  // been loaded.
  Scenes::Find<LevelPlayAds>()->adsCfg.showBannerAfterLoaded = true;
  AddAdsDemo(AddCanvas(Scenes::ActiveRoot(), "Debug"));
  StartAds();
  EXPECT_TRUE(game.Shows("Test banner"));
  game.Tap("AdsDemo.destroyBannerBtn");
  EXPECT_FALSE(game.Shows("Test banner"));
  game.Tap("AdsDemo.loadBannerBtn");
  EXPECT_TRUE(game.Shows("Test banner"));
  // The banner came up twice but is reported once.
  EXPECT_EQ(Events("banner").size(), 1u);
  EXPECT_EQ(log.Count("Destroy Banner"), 1);
  EXPECT_EQ(log.Count("Load Banner"), 1);
}

/// A service that says nothing by itself, so that a test can raise any event.
struct ScriptedAds : LocalMediatedAds {
  void Start(const std::string&, Listener given) override { listener = std::move(given); }
  // Claims to be ready so that a request goes through. The outcome then depends on the events that
  // a test raises.
  bool IsRewardedVideoReady() const override { return true; }
  void ShowRewardedVideo(const std::string&) override {}
  void LoadInterstitial() override { ++interstitialLoads; }

  Listener listener;
  int interstitialLoads = 0;
};

class MediationEventsTest : public ServicesTest {
 protected:
  void SetUp() override {
    // This must be set before Start. The plain pointer is taken before ownership moves to the
    // services, so it is valid only as long as they keep the object.
    replaceServices = [this](OutsideServices& services) {
      auto scripted = std::make_unique<ScriptedAds>();
      service = scripted.get();
      services.mediatedAds = std::move(scripted);
    };
    Start();
    StartAds();
  }

  void Raise(MediationEvent event) { service->listener.onEvent(event); }

  double SecondsToRetry() {
    const int loads = service->interstitialLoads;
    const double failedAt = Time::RealNow();
    Raise(MediationEvent::InterstitialLoadFailed);
    // A new load ends the wait, and real time measures it because game time may be standing still.
    game.WaitUntil([&] { return service->interstitialLoads > loads; });
    return Time::RealNow() - failedAt;
  }

  ScriptedAds* service = nullptr;
};

TEST_F(MediationEventsTest, RetriesComeEverLaterUntilALoadSucceeds) {
  // Game time stops here, so the retries have to run on real time.
  Time::SetScale(0);
  EXPECT_THAT(SecondsToRetry(), DoubleNear(2, 0.05));
  // A failed banner load must not lengthen the interstitial's delay: the next one is 4 s, not 8.
  Raise(MediationEvent::BannerLoadFailed);
  EXPECT_THAT(SecondsToRetry(), DoubleNear(4, 0.05));
  EXPECT_THAT(SecondsToRetry(), DoubleNear(8, 0.05));
  // A successful load sets the delay back to its first step of 2 s.
  Raise(MediationEvent::InterstitialReady);
  EXPECT_THAT(SecondsToRetry(), DoubleNear(2, 0.05));
}

TEST_F(MediationEventsTest, TheDelayNeverWrapsRound) {
  for (int i = 0; i < 3; ++i) SecondsToRetry();
  for (int i = 0; i < 100; ++i) Raise(MediationEvent::InterstitialLoadFailed);
  // After 2, 4 and 8 s the next delay is at least 16 s, so nothing may load within 15. A delay
  // doubled a hundred times without a cap would overflow and could come out as zero or negative,
  // which would retry at once.
  game.Wait(15);
  EXPECT_EQ(service->interstitialLoads, 3);
}

TEST_F(MediationEventsTest, ARewardCountsOnceEvenWhenItFollowsTheClose) {
  std::vector<int> answers;
  AdsManager::Instance().ShowRewardedVideo([&](bool paid) { answers.push_back(paid); }, "");
  // The close alone gives no answer, since the reward may still follow. Once it has, neither a
  // second reward nor a failure may add another.
  Raise(MediationEvent::RewardedClosed);
  Raise(MediationEvent::RewardedEarned);
  Raise(MediationEvent::RewardedEarned);
  Raise(MediationEvent::RewardedShowFailed);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(MediationEventsTest, AnImpressionWithoutRevenueIsNotReported) {
  service->listener.onImpression({.adUnit = AdImpression::BANNER});
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_THAT(Records("q_sdk_ads_data"), IsEmpty());
}

TEST_F(MediationEventsTest, EachKindOfLoggerReachesAnalyticsOrDoesNot) {
  for (LoggerType type :
       {LoggerType::NoLog, LoggerType::Debug, LoggerType::Firebase, LoggerType::All}) {
    // The name carries the number of the type, so kind_2 is Firebase and kind_3 is All. The 4
    // tried below is one past the last.
    LoggerFactory::CreateLogger(type)->Log(fmt::format("kind_{}", static_cast<int>(type)), {});
  }
  EXPECT_THAT(Events(), ElementsAre("kind_2", "kind_3"));
  EXPECT_THROW(LoggerFactory::CreateLogger(static_cast<LoggerType>(4)), std::out_of_range);
}

}  // namespace
