/*
 * Checks the records that the SDK sends to the event log: their keys, the values it corrects, and
 * the counters that run on from launch to launch. Records are made through `DWHLog` or directly,
 * and most are batched, so a test must play on before it can read them. Those due at a stop are
 * sent singly or show up after a pause.
 */
#include <set>

#include "quorix/legacy/banner_log_statistic.h"
#include "quorix/legacy/dwh_log.h"
#include "quorix/logs/q_funnel_log.h"
#include "quorix/logs/q_in_app_log.h"
#include "quorix/sdk_test.h"

using namespace quorix;
using testing::ElementsAre;

namespace {

// Every key is followed by one space, the last one too, because `OwnFields` builds its text in
// that way and compares lengths.
constexpr std::string_view HEADER_KEYS =
    "uuid appVersion$ abTestingValue$ abTestingVariable$ accountId$$ installVersion$ installDay$ "
    "retentionDay$ deviceId gameId gameName platform level sdkVersion clientCreateDate inAppCount "
    "adCount apiId advertisingId deviceOs deviceName deviceModel screenWidth screenHeight "
    "screenDpi deviceGpu deviceCpu language appsflyerId appsflyerAdgroupID appsflyerOrigCost "
    "appsflyerAfCostCurrency appsflyerIsFirstLaunch appsflyerCampaignID appsflyerAfCid "
    "appsflyerMediaSource appsflyerAdvertisingID appsflyerAfStatus appsflyerCostCentsUsd "
    "appsflyerAfCostValue appsflyerAfCostModel appsflyerAfAD appsflyerIsRetargeting "
    "appsflyerAdgroup adjustID adjustTrackerToken adjustNetwork adjustCampaign adjustAdGroup "
    "adjustCreative adjustCostType adjustCostAmount adjustCostCurrency ";

constexpr const char* ACTIONS_ON = R"({"runningAbTesting": "t", "configs": [
  {"name": "qCoreAnalyticActionLogEnable", "Value": true, "abTesting": true}]})";

using RecordsTest = SdkTest;

/// What follows the header, which must be whole and in order.
Json OwnFields(const Json& record) {
  std::string header;
  Json own;
  // Keys count as header until the text is as long as the expected one. A missing or additional
  // key shifts the border and makes the comparison below fail. This relies on the record keeping
  // its keys in the order they arrived.
  for (const auto& [key, value] : record.items()) {
    if (header.size() < HEADER_KEYS.size()) {
      header += key + " ";
    } else {
      own[key] = value;
    }
  }
  EXPECT_EQ(header, HEADER_KEYS);
  return own;
}

}  // namespace

TEST_F(RecordsTest, AllNineKindsArriveWithTheirKeysInOrder) {
  gateway.Answer(200, ACTIONS_ON);
  Launch();
  Play(4);
  DWHLog& dwh = DWHLog::Instance();
  // The order of these calls matters: passing level 5 and making one purchase put level 5 and
  // inAppCount 1 into the header of the ads record checked below. Some arguments are there to be
  // corrected: 61.9 s becomes 61, the amount -4 becomes 0, and so does the priority -1.
  dwh.LevelLog(5, TimeSpan(61.9), 3, "hard", LevelStatus::Pass);
  dwh.ResourceLog(FlowType::Sink, "type", "Gem", "id", -4);
  dwh.InAppLog(2, "pack", 1.5, "EUR", "shop", "T1", "token");
  dwh.AdsLog(2, AdType::Reward, "x2", "exact", "DE", "net", "med", 0.25);
  dwh.FunnelLog(1, "intro", "tap", 0);
  dwh.PropertyLog(1, "colour", "blue", -1);
  dwh.SessionLog(1, 30, "boss");
  dwh.ActionLog("Shop");
  // Gives the batch time to be sent.
  Play(15);

  const std::pair<const char*, const char*> wanted[] = {
      {"retention", R"({"day": 0, "localDate": "2030-01-07"})"},
      {"level", R"({"currentLevel$": 5, "difficulty$": "hard", "status$": "Pass", "duration": 61,
                    "wave": 3, "failCount": 0, "playCount": 1})"},
      {"resource", R"({"flowType$": "Sink", "itemType$": "type", "currency$": "Gem",
                       "itemId": "id", "amount": 0, "currentLevel": 5})"},
      {"in_app", R"({"productId$": "pack", "where$": "shop", "price": "1.50", "currencyCode": "EUR",
                     "localizedPrice": 1.5, "isoCurrencyCode": "EUR", "transactionId": "T1",
                     "purchaseToken": "token", "currentLevel": 2, "inAppLtv": 1.5, "maxInApp": 1.5,
                     "ltvIsoCurrencyCode": "EUR"})"},
      {"ads", R"({"type$": "Reward", "adWhere$": "x2", "currentLevel": 2, "adPrecision": "exact",
                  "adCountry": "DE", "adNetwork": "net", "adMediation": "med", "adRev": 0.25,
                  "typeCount": 1, "adLtv": null})"},
      {"funnel", R"({"funnelName$": "intro", "funnelDay$": "2030-01-07", "priority$": 0,
                     "action": "tap", "currentLevel": 1})"},
      {"property", R"({"pName$": "colour", "pValue$": "blue", "priority": 0, "currentLevel": 1})"},
      {"session", R"({"gameMode$": "boss", "sessionId": 1, "sessionTime": 30, "currentLevel": 1,
                      "modeTotalTime": 30})"},
      {"action", R"({"aFrom$": "GameStart", "aTo$": "Shop", "aTime": 4, "sessionId": 1})"}};
  std::set<std::string> ids;
  for (const auto& [kind, fields] : wanted) {
    const Json record = Batched(fmt::format("q_sdk_{}_data", kind)).at(0);
    Json own = OwnFields(record);
    ids.insert(record.value("uuid", ""));
    // The session's id is random, so it is taken out before the comparison and gathered with the
    // uuids.
    if (own.erase("sessionUid")) ids.insert(record.value("sessionUid", ""));
    EXPECT_EQ(own, ParseJson(fields));
  }
  // Nine uuids and one session id make ten. A repeated id would shrink the set, and a missing uuid
  // would add an empty text that is not 36 long.
  EXPECT_THAT(ids, testing::AllOf(testing::SizeIs(10), testing::Each(testing::SizeIs(36))));

  const Json header = Batched("q_sdk_ads_data").at(0);
  const Json facts = ParseJson(R"({
    "abTestingValue$": "qCoreAnalyticActionLogEnable:True", "abTestingVariable$": "t",
    "gameName": "crystalfront", "level": 5, "sdkVersion": "2.3.0", "inAppCount": 1, "adCount": 1,
    "clientCreateDate": 1894010404500, "apiId": 0, "advertisingId": "", "screenWidth": 540})");
  for (const auto& [key, value] : facts.items()) EXPECT_EQ(header.at(key), value) << key;

  // The second envelope holds the level record. Its data is compared with itself, since the fields
  // were checked above.
  const Json envelope = BatchedEnvelopes().at(1);
  EXPECT_EQ(envelope, (Json{{"clientSendTime", 1894010404500},
                            {"event", "q_sdk_level_data"},
                            {"packageName", "com.example.crystalfront"},
                            {"platform", "android"},
                            {"data", envelope.at("data")},
                            {"URL", eventLog.Url("/event-log-v2")}}));
}

TEST_F(RecordsTest, ALevelIsAReplayOnceItHasBeenPassed) {
  const auto play = [](const char* difficulty, LevelStatus status) {
    QLevelLog record(5, difficulty, status, TimeSpan(1), 1);
    record.Send();
    return std::tuple(record.status, record.level, record.failCount, record.playCount,
                      record.apiId);
  };
  using enum LevelStatus;
  Launch();
  // In order: status, highest level passed, failures, plays, and a running number. Failures and
  // plays are counted per difficulty and outlive the launch, so "hard" reaches 2 and 4 while
  // "easy" starts at 1 and 1. The running number goes from 0 to 4 across both.
  EXPECT_EQ(play("hard", Fail), std::tuple(Fail, 0, 1, 1, 0));
  EXPECT_EQ(play("hard", Pass), std::tuple(Pass, 5, 1, 2, 1));
  Launch();
  EXPECT_EQ(play("hard", Fail), std::tuple(ReplayFail, 5, 2, 3, 2));
  EXPECT_EQ(play("hard", Pass), std::tuple(ReplayPass, 5, 2, 4, 3));
  EXPECT_EQ(play("easy", Fail), std::tuple(Fail, 5, 1, 1, 4));
}

TEST_F(RecordsTest, FaultyPurchasesAndFunnelStepsAreLoggedAndStillMade) {
  Launch();
  const QInAppLog purchase("pack", -1, "", "shop", "T", "", 0);
  // The price of -1 becomes 0.00, and the empty currency becomes USD in both fields.
  EXPECT_EQ(purchase.price + purchase.currencyCode + purchase.isoCurrencyCode, "0.00USDUSD");
  // As a double, 1.005 lies just below its decimal value, so plain formatting to two places would
  // give 1.00.
  EXPECT_EQ(QInAppLog("pack", 1.005, "USD", "shop", "T", "", 0).price, "1.01");
  EXPECT_EQ(log.Count("Null or empty currency code of InAppLog, considering it as USD"), 1);

  QFunnelLog("intro", "tap", 1, 0);
  Launch(86400);
  // Repeating the step a day later keeps the day on which the funnel was first joined.
  EXPECT_EQ(QFunnelLog("intro", "tap", 1, 0).funnelDay, "2030-01-07");
  EXPECT_EQ(log.Count("Funnel intro not created in order in this device instance"), 1);
  EXPECT_EQ(log.Count("already joined the funnel intro of the priority 1"), 1);
}

TEST_F(RecordsTest, ActionsNeedTheirSwitchExceptForTheOneSentAtAStop) {
  const auto steps = [](const std::vector<Json>& records) {
    std::vector<std::string> texts;
    for (const Json& record : records)
      texts.push_back(record.value("aFrom$", "") + ">" + record.value("aTo$", ""));
    return texts;
  };
  Launch();
  // The switch is still off, so this step is not sent itself, but it is remembered: the stop
  // caused by the next launch reports "Shop>GameStop".
  DWHLog::Instance().ActionLog("Shop");
  gateway.Answer(200, ACTIONS_ON);
  Launch();
  DWHLog::Instance().ActionLog("Map");
  game.Pause();
  game.Resume();
  Play(16);
  EXPECT_THAT(steps(SentSingly("q_sdk_action_data")), ElementsAre("Shop>GameStop", "Map>GameStop"));
  EXPECT_THAT(steps(Batched("q_sdk_action_data")),
              ElementsAre("GameStart>Map", "GameStop>GameContinue"));
}

TEST_F(RecordsTest, BannerRevenueIsSummedPerPlacementAtAStop) {
  Launch();
  BannerLogStatistic::Instance().Add({"top"}, 0.5);
  BannerLogStatistic::Instance().Add({"bottom"}, 2);
  BannerLogStatistic::Instance().Add({"top"}, 0.25);
  // The first stop sends one record for each placement and starts the sums anew, so the second
  // stop adds none.
  for (int stop = 0; stop < 2; ++stop) {
    game.Pause();
    game.Resume();
    Play(0.1);
  }
  const std::vector<Json> records = Batched("q_sdk_ads_data");
  ASSERT_EQ(records.size(), 2u);
  // The second record is "top" with 0.5 + 0.25. Banners leave the header's adCount at 0.
  EXPECT_EQ(records[1]["adRev"], 0.75);
  EXPECT_EQ(records[1]["adCount"], 0);
}
