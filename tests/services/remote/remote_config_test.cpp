/*
 * Follows the remote configuration from the start of the services to its loaded event, with
 * working, slow, failing and missing sources. The local settings supply the remote values, and
 * some tests replace the analytics or the value source before the start. Most failure tests share
 * one check: the event still comes once, and the default is still in place. Because `SetUp` offers
 * "2" for a value whose default is 0, that number tells which of the two was used.
 */
#include <thread>

#include "local/local_analytics.h"
#include "local/local_answers.h"
#include "local/local_remote_values.h"
#include "services/analytics/firebase_utils.h"
#include "services/remote/firebase_remote_config.h"
#include "support/services_test.h"

namespace {

class RemoteConfigTest : public ServicesTest {
 protected:
  static FirebaseRemoteConfig& Config() { return FirebaseRemoteConfig::Instance(); }

  /// Starts without running a frame.
  void StartListening() {
    game.Start();
    // The listener has to be in place before the first frame, or an early event would go
    // uncounted. It remembers the thread of the test and fails if the event is raised on another
    // one.
    Config().OnLoaded.AddListener([this, mainThread = std::this_thread::get_id()] {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ++loadedCount;
    });
  }

  void ExpectDefaultsToLoad() {
    game.Wait(0.5);
    EXPECT_EQ(loadedCount, 1);
    EXPECT_EQ(Config().show_button_pause, 0);
  }

  void SetUp() override { Local().remoteConfig = {{"show_button_pause", "2"}}; }

  int loadedCount = 0;
};

TEST_F(RemoteConfigTest, DefaultsHoldUntilTheFetchEndsAndLoadedIsRaisedOnce) {
  Local().remoteConfigDelay = 2;
  StartListening();
  // The fetch takes 2 seconds: at 1.9 the defaults must still hold, and at 2.2 the remote value
  // must be there.
  game.Wait(1.9);
  EXPECT_EQ(loadedCount, 0);
  EXPECT_EQ(Config().show_button_pause, 0);
  game.Wait(0.3);
  EXPECT_EQ(Config().show_button_pause, 2);

  Config().ReloadRemoteConfig();
  // Three seconds outlast the delay of the second fetch, so a repeated event would have been
  // counted by now.
  game.Wait(3);
  EXPECT_EQ(loadedCount, 1);
}

TEST_F(RemoteConfigTest, EachKeyIsReadByItsTypeAndABadOneIsSkipped) {
  Local().remoteConfig = {{"adaptive_banner_enable", "false"},
                          {"forceUpdateCfg", R"({"minAndroidVersion": "2.0"})"},
                          {"inter_ad_show_at_level", "many"},
                          {"show_app_review_at_level", "4294967299"},
                          {"unheard_of", "1"}};
  Start();
  EXPECT_FALSE(Config().adaptive_banner_enable);
  EXPECT_EQ(Config().forceUpdateCfg.MinVersion(), "2.0");
  EXPECT_EQ(Config().forceUpdateCfg.TargetVersion(), "1.0.0");
  EXPECT_EQ(Config().inter_ad_show_at_level, 0);
  // 4294967299 is 2^32 + 3, so 3 is what its low 32 bits leave. The word "many" is no number, and
  // its key above keeps 0.
  EXPECT_EQ(Config().show_app_review_at_level, 3);
  EXPECT_EQ(log.Count("Remote value "), 1);
}

TEST_F(RemoteConfigTest, AnEmptyOrMalformedBandListKeepsTheDefault) {
  // Each text gets a start of its own, since the values are read again then. The first default
  // band has a level time of 60, and the text is printed with a failure to tell the cases apart.
  for (const char* bands :
       {"", "{}", "[1]", R"({"data": []})", R"({"data": [{}]})", R"({"data": 3})"}) {
    Local().remoteConfig = {{"time_delay_show_inter", bands}};
    Restart();
    EXPECT_EQ(Config().time_delay_show_inter.BandOf(0).level_time, 60) << bands;
  }
}

TEST_F(RemoteConfigTest, WithSyncingOffTheDefaultsLoad) {
  StartListening();
  // No frame has run yet, so the switch is off before the start gets any further.
  Config().enableRemoteSync = false;
  ExpectDefaultsToLoad();
}

TEST_F(RemoteConfigTest, WithoutAnalyticsTheDefaultsLoadAndEventsAreDropped) {
  struct MissingAnalytics : LocalAnalytics {
    void CheckDependencies(std::function<void(Status)> onChecked) override {
      LocalAnswers::OnWorker([onChecked] { onChecked(Status::Missing); });
    }
  };
  replaceServices = [](auto& services) {
    services.analytics = std::make_unique<MissingAnalytics>();
  };
  StartListening();
  ExpectDefaultsToLoad();
  FirebaseUtils::LogEventsAPI("start_fight");
  EXPECT_TRUE(Events().empty());
}

TEST_F(RemoteConfigTest, AfterAThrottledFetchTheDefaultsLoad) {
  struct Throttled : LocalRemoteValues {
    void Fetch(double, std::function<void(RemoteFetch)> onDone) override {
      // Answers inside the call itself. 86400 seconds after the epoch is one full day, hence the
      // 1970-01-02 00:00:00 expected in the log.
      onDone({.status = RemoteFetch::Status::Throttled, .throttledUntil = 86400});
    }
  };
  replaceServices = [](auto& services) { services.remoteValues = std::make_unique<Throttled>(); };
  StartListening();
  ExpectDefaultsToLoad();
  EXPECT_EQ(log.Count("Fetch throttled until 1970-01-02 00:00:00"), 1);
}

TEST_F(RemoteConfigTest, AnAnalyticsStartThatEndsBeforeAnyoneListensIsNotMissed) {
  struct InstantAnalytics : LocalAnalytics {
    void CheckDependencies(std::function<void(Status)> onChecked) override {
      // Joining the thread at once means that the result arrives from another thread and before
      // this call returns, so a caller that subscribes afterwards would be too late.
      std::thread(onChecked, Status::Available).join();
    }
  };
  replaceServices = [](auto& services) {
    services.analytics = std::make_unique<InstantAnalytics>();
  };
  Start();
  EXPECT_EQ(Config().show_button_pause, 2);
}

}  // namespace
