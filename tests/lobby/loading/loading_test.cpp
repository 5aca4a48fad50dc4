/*
 * Runs the start of the game from the loading bar to the lobby, with the consent form, update
 * popups, slow remote answers, failed loads and a lost connection in its way. Tests write the
 * local settings or game options first, start the game, then advance simulated time and look at
 * the active scene, the popups and the ads. Available ads serve as the sign that the pre-check has
 * let the player through. The connection tests add a loopback server, whose replies need real time
 * as well as simulated frames.
 */
#include "framework/overlays/loading.h"

#include <thread>

#include "app/scenes.h"
#include "battle/control/battle_controller.h"
#include "engine/core/time.h"
#include "engine/drawing/screen.h"
#include "framework/views/ui_popup.h"
#include "lobby/loading/loading_scene.h"
#include "lobby/loading/no_internet_popup.h"
#include "lobby/loading/start_up.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/consent/cmp_wrapper.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

using testing::IsSupersetOf;
using Consent = Settings::Local::Consent;

// As the minimum version this shuts the player out. The same number as the target version below
// gives a popup that can be put off.
constexpr const char* REQUIRED_UPDATE = R"({"minAndroidVersion": "9.0.0"})";
constexpr const char* OPTIONAL_UPDATE = R"({"targetAndroidVersion": "9.0.0"})";

class LoadingTest : public GameTest {
 protected:
  // By default no consent form appears. A test that wants one overwrites this before it starts the
  // game.
  LoadingTest() { Local().consent = Settings::Local::Consent::NotRequired; }

  static bool IsInLobby() { return Scenes::ActiveName() == MAIN_SCENE; }
  static bool HasAds() { return AdsManager::Instance().IsRewardedVideoAvailable(); }
};

TEST_F(LoadingTest, TheBarFillsAndTheLobbyComesWithoutAWaitOnceThePreCheckIsDone) {
  game.Start();
  game.Wait(0.1);
  EXPECT_EQ(game.TextOf("LoadingScene.txtLoading"), "Loading.");
  game.Wait(1.1);
  EXPECT_EQ(game.TextOf("LoadingScene.txtLoading"), "Loading...");
  // The check comes at 0.1 + 1.1 = 1.2 seconds. At that even pace, 48 percent in 1.2 seconds, the
  // bar would need 2.5 seconds to fill, but the lobby must appear within another 0.6.
  EXPECT_NEAR(std::stoi(*game.TextOf("LoadingScene.txtProgress")), 48, 3);
  EXPECT_TRUE(game.WaitUntil(IsInLobby, 0.6));
  EXPECT_TRUE(HasAds());
  EXPECT_FALSE(Screen::Settings().mayDim);

  std::vector<std::string> events;
  for (const Json& line : game.Outbox("analytics")) events.push_back(line.at("name"));
  // Only these two events are required; others may be recorded beside them.
  EXPECT_THAT(events, IsSupersetOf({"loading_start", "loading_finish"}));
}

TEST_F(LoadingTest, TheConsentFormHoldsTheLoadAndIsAskedOnlyOnce) {
  Local().consent = Settings::Local::Consent::Required;
  game.Start();
  // An open form has no time limit: 20 seconds is far longer than the load needs, and neither
  // lobby nor ads may come.
  game.Wait(20);
  EXPECT_FALSE(IsInLobby());
  EXPECT_FALSE(HasAds());
  game.Tap("LocalConsent.accept");
  EXPECT_TRUE(game.WaitUntil(IsInLobby, 2));

  // No control is tapped in this second run, so reaching the lobby shows that the form did not
  // come back.
  game.Restart();
  EXPECT_TRUE(game.WaitUntil(IsInLobby, 2));
  EXPECT_TRUE(HasAds());
}

TEST_F(LoadingTest, EveryAnswerOfTheConsentFormLeadsIntoTheGameAndIsRemembered) {
  Local().consent = Settings::Local::Consent::Required;
  // Each row lists the taps, the answer to be recorded and the two permissions. Both switches
  // start off: tapping only measurement leaves personalised ads false. The last row turns
  // personalised ads on, goes back and declines, and the switch must leave no trace.
  const struct {
    std::vector<const char*> taps;
    const char* answer;
    bool personalisedAds;
    bool measurement;
  } cases[] = {
      {{"LocalConsent.accept"}, "accepted", true, true},
      {{"LocalConsent.decline"}, "declined", false, false},
      {{"LocalConsent.manage", "LocalConsent.measurement", "LocalConsent.confirm"},
       "chosen",
       false,
       true},
      {{"LocalConsent.manage", "LocalConsent.personalisedAds", "LocalConsent.back",
        "LocalConsent.decline"},
       "declined",
       false,
       false},
  };
  for (const auto& [taps, answer, personalisedAds, measurement] : cases) {
    // A fresh data directory for each row, since a remembered answer would keep the form from
    // opening again. The game has to quit before the end of the round, where this object is
    // destroyed.
    const TempDir install;
    game.options.dataDir = install.Path();
    game.Start();
    game.Wait(1);
    for (const char* control : taps) game.Tap(control);
    EXPECT_TRUE(game.WaitUntil([] { return IsInLobby() && HasAds(); }, 2)) << answer;
    EXPECT_TRUE(CmpWrapper::IsGdprShown().Value());
    const Json given = game.Outbox("consent").at(0);
    EXPECT_EQ(given.at("name"), answer);
    EXPECT_EQ(given.at("params"),
              Json({{"personalisedAds", personalisedAds}, {"measurement", measurement}}));
    game.Quit();
  }
}

TEST_F(LoadingTest, ARequiredUpdateKeepsThePlayerOut) {
  Local().remoteConfig = {{"forceUpdateCfg", REQUIRED_UPDATE}};
  game.Start();
  game.Wait(20);
  EXPECT_FALSE(IsInLobby());
  EXPECT_FALSE(HasAds());
  EXPECT_TRUE(game.CanTap("ForceUpdatePopup.okBtn"));
  // The popup offers only the way to the update; a working cancel button would let the player in.
  EXPECT_FALSE(game.CanTap("ForceUpdatePopup.cancelBtn"));
}

TEST_F(LoadingTest, PuttingOffAnOptionalUpdateLeadsToTheLobbyHoweverLongItTook) {
  Local().remoteConfig = {{"forceUpdateCfg", OPTIONAL_UPDATE}};
  // The delays fall before, around and well after the time an undisturbed load takes, so the lobby
  // must follow the answer whether or not the bar had time to fill.
  for (const double hesitation : {1.0, 2.5, 20.0}) {
    game.Start();
    game.Wait(hesitation);
    game.Tap("ForceUpdatePopup.cancelBtn");
    EXPECT_TRUE(game.WaitUntil([] { return IsInLobby() && HasAds(); }, 2)) << hesitation;
    game.Quit();
  }
}

TEST_F(LoadingTest, APreCheckThatEndsInTheLobbyStillStartsTheAds) {
  Local().consent = Settings::Local::Consent::Required;
  Local().remoteConfig = {{"forceUpdateCfg", OPTIONAL_UPDATE}};
  // The remote answer takes 8 seconds, but the load stops waiting between 4.5 and 5 and enters the
  // lobby. The pre-check then goes on there.
  Local().remoteConfigDelay = 8;
  game.Start();
  game.Wait(4.5);
  EXPECT_FALSE(IsInLobby());
  game.Wait(0.5);
  ASSERT_TRUE(IsInLobby());

  // Now 10 seconds have passed, so the answer is in and the consent form opens over the lobby.
  // Accepting it must still start the ads and leave nothing covering the battle button.
  game.Wait(5);
  Tap("LocalConsent.accept");
  EXPECT_TRUE(HasAds());
  EXPECT_TRUE(game.CanTap("GamePlayScreen.battleBtn"));
}

struct LateConsent {
  const char* name;
  Settings::Local::Consent answer;
};

class LateConsentTest : public LoadingTest, public testing::WithParamInterface<LateConsent> {};

TEST_P(LateConsentTest, AnAnswerThatComesInBattleLeavesTheExitPopupHoldingTheGame) {
  Local().consent = GetParam().answer;
  // Long enough for the lobby, the battle and the exit popup to come first, so that the consent
  // result arrives while that popup holds the time at 0.
  Local().remoteConfigDelay = 15;
  StartAsVeteran();
  Tap("GamePlayScreen.battleBtn");
  Tap("GamePlayScreen.exitBattle");
  game.Wait(15);
  // Only the case that requires consent shows a form; the other two finish without a tap.
  if (game.CanTap("LocalConsent.accept")) Tap("LocalConsent.accept");
  const CmpWrapper& consent = CmpWrapper::Instance();
  // Makes sure the consent check has really ended, otherwise the time scale below would prove
  // nothing.
  ASSERT_TRUE(consent.ConsentCheckPassed() || consent.ConsentCheckFailed());
  // The end of the consent check must not set time running again, because the exit popup still
  // needs it stopped. Closing that popup does so.
  EXPECT_EQ(Time::Scale(), 0);

  Tap("ExitBattlePopup.closeBtn");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(BattleController::IsFighting());
}

// The empty prefix is allowed, and the last argument names each case after its `name`, which must
// therefore be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, LateConsentTest,
                         testing::Values(LateConsent{"NotRequired", Consent::NotRequired},
                                         LateConsent{"Error", Consent::Error},
                                         LateConsent{"Accepted", Consent::Required}),
                         [](const auto& test) { return test.param.name; });

TEST_F(LoadingTest, ARequiredUpdateIsShownWheneverTheAnswerComes) {
  Local().remoteConfig = {{"forceUpdateCfg", REQUIRED_UPDATE}};
  // Every frame around the change of scenes.
  for (double delay = 4.5; delay < 4.8; delay += Driver::FRAME) {
    // The answer arrives one frame later in each round, sweeping across the moment the load gives
    // up waiting.
    Local().remoteConfigDelay = delay;
    game.Start();
    game.Wait(6);
    // If the lobby won the race, closing the popups must not get rid of the required update.
    if (IsInLobby()) UIPopupBase::CloseAllPopup();
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("ForceUpdatePopup.okBtn")) << delay;
    EXPECT_FALSE(game.CanTap("GamePlayScreen.battleBtn")) << delay;
    EXPECT_FALSE(HasAds());
    // Only the edges have a certain outcome: an answer at 4.5 keeps the player out of the lobby,
    // one after 4.78 comes too late for that. In between either scene is accepted.
    if (delay < 4.51 || delay > 4.78) {
      EXPECT_EQ(IsInLobby(), delay > 4.78);
    }
    game.Quit();
  }
}

TEST_F(LoadingTest, AFailedLoadSaysSo) {
  const std::function<void(LoadingScene&)> faults[] = {
      [](LoadingScene& scene) { scene.preloadingKeys.push_back("missing"); },
      [](LoadingScene& scene) { scene.sceneGame = "Missing"; },
  };
  for (const auto& fault : faults) {
    game.Start();
    // The fault goes in after the start, when the scene exists, and before any waiting, so that
    // the load runs into it.
    fault(*Scenes::Find<LoadingScene>());
    game.Wait(6);
    EXPECT_TRUE(game.Shows("could not be loaded"));
    game.Quit();
  }
}

class ProbeTest : public GameTest {
 protected:
  // The server is a member with an initializer, so it is already running when this body asks for
  // its address.
  ProbeTest() { game.options.settings.urls.probe = server->Url(); }

  /// The requests take real time, which the driver's frames do not.
  bool Eventually(const std::function<bool()>& condition) {
    constexpr double PATIENCE = 60;  // simulated seconds
    return game.WaitUntil(
        [&] {
          // A millisecond of real time for each check lets the server's replies arrive while
          // simulated time races ahead.
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return condition();
        },
        PATIENCE);
  }

  // Held as an optional so that a test can cut the connection with reset() and restore it with
  // emplace().
  std::optional<LoopbackServer> server{std::in_place};
};

TEST_F(ProbeTest, ALostConnectionOpensThePopupUntilARetrySucceeds) {
  StartAsNewPlayer();
  // A second request shows that a successful probe is repeated.
  ASSERT_TRUE(Eventually([&] { return server->Requests().size() == 2; }));
  EXPECT_FALSE(IsOpen("NoInternetPopup"));

  server.reset();
  ASSERT_TRUE(Eventually([&] { return game.CanTap("NoInternetPopup.requestBtn"); }));
  EXPECT_FALSE(StartUp::HasInternet());
  Tap("NoInternetPopup.requestBtn");
  EXPECT_FALSE(game.CanTap("NoInternetPopup.requestBtn")) << "the spinner covers it";
  const auto box = [](const Node& root, std::string_view name) {
    return root.Find(name)->AsRect()->WorldRect();
  };
  const Rect spinner = box(Loading::Instance().GetNode(), "Spinner");
  const Node& popup = NoInternetPopup::GetView()->GetNode();
  EXPECT_FALSE(spinner.Overlaps(box(popup, "Picture")) || spinner.Overlaps(box(popup, "Message")))
      << "but hides none of its words";
  // The first retry finds no server, so the popup must become usable again.
  ASSERT_TRUE(Eventually([&] { return game.CanTap("NoInternetPopup.requestBtn"); }));

  // The new server has its own address, which goes into the settings of the running game before
  // the retry.
  Runtime::Host().settings.urls.probe = server.emplace().Url();
  game.Tap("NoInternetPopup.requestBtn");
  EXPECT_TRUE(Eventually([&] { return game.CanTap("GamePlayScreen.battleBtn"); }));
  // The new server counts from zero, so three requests mean the retry and at least two more.
  EXPECT_TRUE(Eventually([&] { return server->Requests().size() >= 3; })) << "the probe goes on";
}

TEST_F(ProbeTest, WithThePopupSwitchedOffAFailedProbeOnlyStops) {
  Local().remoteConfig = {{"no_internet_popup_enable", "false"}};
  // The server can be reached but answers with an error, which counts as having no internet.
  server->Answer(503, "");
  StartAsNewPlayer();
  ASSERT_TRUE(Eventually([] { return !StartUp::HasInternet(); }));
  game.Wait(20);
  EXPECT_FALSE(IsOpen("NoInternetPopup"));
  // Still the first request after 20 seconds: without the popup nobody asks for a retry, and none
  // happens by itself.
  EXPECT_EQ(server->Requests().size(), 1u);
}

TEST_F(ProbeTest, QuittingWithThePopupOpenStartsNoProbe) {
  server->Answer(503, "");
  StartAsNewPlayer();
  ASSERT_TRUE(Eventually([&] { return IsOpen("NoInternetPopup"); }));
  // Drops earlier entries, so the error count covers only quitting.
  log.Clear();
  game.Quit();
  EXPECT_EQ(log.Count(LogType::Error), 0);
  // Closing the popup as part of quitting must not act like its retry button and send a second
  // request.
  EXPECT_EQ(server->Requests().size(), 1u);
}

}  // namespace
