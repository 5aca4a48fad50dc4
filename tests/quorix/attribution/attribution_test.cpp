/*
 * Follows an attribution record from the local service to the headers of log records. The fixture
 * puts the service in place before the game starts and has the first scene built with the
 * component that listens to it. Each test then plays on, since the record does not arrive during
 * the start, and reads the values back from a header.
 */
#include "local/attribution/local_attribution.h"
#include "quorix/attribution/quorix_apps_flyer_and_adjust.h"
#include "quorix/logs/q_property_log.h"
#include "quorix/sdk_test.h"

using namespace quorix;

namespace {

class AttributionTest : public SdkTest {
 protected:
  AttributionTest() {
    buildScene = QuorixSDKInit::AddAppsflyer;
    beforeStart = [] {
      Runtime::Host().services.attribution = std::make_unique<LocalAttribution>();
    };
  }

  // The log record is made only for the header it fills in, so its own fields are left blank.
  static AdjustValues InHeader() { return QPropertyLog("", "", 0, 0).adjust; }
};

}  // namespace

TEST_F(AttributionTest, TheServicesRecordReachesTheHeadersAfterTheSceneHasGone) {
  game.Start();
  EXPECT_TRUE(InHeader().adjustID);
  EXPECT_EQ(InHeader().adjustNetwork, std::nullopt);
  Scenes::Register("Next", [](Node&) {});
  Scenes::LoadAsync("Next");
  Play(1);
  // The component came with the first scene, so finding it here shows that it survives the change
  // of scene.
  EXPECT_TRUE(Scenes::Find<QuorixAppsFlyerAndAdjust>());
  EXPECT_EQ(InHeader().adjustNetwork, "Organic");
  EXPECT_EQ(log.Count(R"(------conversionData : {"trackerToken":"local","network":"Organic"})"), 1);
}

TEST_F(AttributionTest, ANewRecordKeepsWhatItLacksAndServesARunWithoutTheService) {
  Launch();
  Play(1);
  // This record has no network, so the header keeps "Organic" from the one before.
  QuorixAppsFlyerAndAdjust::OnAttributionChanged({.campaign = "spring", .costAmount = 1.25});
  EXPECT_EQ(InHeader().adjustNetwork, "Organic");
  EXPECT_EQ(InHeader().adjustCostAmount, "1.25");

  game.options.settings.attribution.reset();
  Launch();
  Play(1);
  // Only what the latest record held comes back in the next run: its campaign, but not the network
  // that the header had kept from the earlier record.
  EXPECT_EQ(InHeader().adjustCampaign, "spring");
  EXPECT_EQ(InHeader().adjustNetwork, std::nullopt);
  EXPECT_EQ(InHeader().adjustID, std::nullopt);
}

TEST_F(AttributionTest, TheLocalServicePutsEventsInTheOutbox) {
  Launch();
  Runtime::Host().services.attribution->TrackEvent({"abc123", {{"aj_quantity", "1"}}});
  EXPECT_THAT(game.Outbox(), testing::ElementsAre(ParseJson(R"({
    "service": "attribution", "name": "abc123", "params": {"aj_quantity": "1"}})")));
}
