/*
 * Lets the gateway answer the SDK's question for remote configs and checks what the typed record
 * `Tuning` then holds. An answer is fetched during a run and stored, and a later run that gets no
 * usable answer falls back on the stored one. The tests therefore launch several times on the same
 * data, changing the gateway's answer in between.
 */
#include "quorix/config/quorix_config.h"

#include "quorix/facts/q_player_info_repo.h"
#include "quorix/sdk_test.h"

using namespace quorix;

namespace {

struct Tuning : QuorixConfig {
  int waves = 7;
  bool phases = false;
  float speed = 1;
  std::string title = "old";
};
// The description gives the members their names at run time, and those names are what the "name"
// entries of an answer are matched with.
BOOST_DESCRIBE_STRUCT(Tuning, (), (waves, phases, speed, title))

constexpr const char* ANSWER = R"({
  "$type": "Evil, Elsewhere", "runningAbTesting": "pace", "CampaignMeta": {"spring": true},
  "configs": [{"name": "waves", "Value": 2, "abTesting": true},
              {"name": "phases", "Value": true, "abTesting": false},
              {"name": "other", "Value": "x", "abTesting": true}]})";

class ConfigTest : public SdkTest {
 protected:
  static Tuning& Current() { return QuorixConfig::Instance<Tuning>(); }
};

}  // namespace

TEST_F(ConfigTest, TheAnswerFillsTypedRecordsAndServesTheNextRunOffline) {
  gateway.Answer(200, ANSWER);
  int updates = 0;
  beforeStart = [&] { QuorixConfig::OnUpdateFromNet().Subscribe([&] { ++updates; }); };
  game.Start();
  // Held from before the answer on purpose: the answer brings a new record and leaves this one
  // alone, so `early` still says 7 when `Current()` says 2. Code that keeps such a reference goes
  // on seeing the old values.
  const Tuning& early = Current();
  Play(0.5);
  EXPECT_EQ(early.waves, 7);
  EXPECT_EQ(Current().waves, 2);
  EXPECT_EQ(QuorixConfig::UpdateFromNet(), ExecState::Succeed);
  // A change made by the game lasts for this run only; the next one is back at the stored 2.
  Current().waves = 5;
  EXPECT_EQ(Current().waves, 5);

  GoOffline();
  Launch();
  EXPECT_EQ(QuorixConfig::UpdateFromNet(), ExecState::Failed);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Current().waves, 2);
  EXPECT_TRUE(Current().phases);
  EXPECT_EQ(Current().title, "old");
  EXPECT_EQ(QuorixConfig::RunningAbTesting(), "pace");
  // "phases" is missing because its abTesting is false, while "other" is listed although `Tuning`
  // has no such field.
  EXPECT_EQ(QuorixConfig::AbTestingString(), "waves:2_other:x");
  EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
}

TEST_F(ConfigTest, TheQuestionCarriesThePlayerAndTheRunningTest) {
  gateway.Answer(200, ANSWER);
  beforeStart = [] { Runtime::Host().device.name = "Ann's Phone"; };
  Launch();
  QPlayerInfoRepo::SetMaxPassedLevel(4);
  // Three ads are counted but numberOfVideos below is 2, as the banner is not a video.
  for (const AdType type : {AdType::Reward, AdType::Interstitial, AdType::Banner}) {
    QPlayerInfoRepo::Ad::IncrementAdCount(type);
  }
  Launch(1000);

  // The second run's question. Its createdDate is still the moment of the first launch, not 1000
  // seconds later, and the device's name is sent in lower case.
  const LoopbackServer::Request request = gateway.Requests().at(1);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/zorpgateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters");
  EXPECT_EQ(request.headers.at("Game-Id"), "com.example.crystalfront");
  EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
  EXPECT_EQ(ParseJson(request.body), ParseJson(R"({
    "createdDate": 1894010400, "runningAbTesting": "pace",
    "properties": [{"name": "deviceName", "Value": "ann's phone"},
                   {"name": "numberOfVideos", "Value": "2"},
                   {"name": "platform", "Value": "android"},
                   {"name": "appversion", "Value": "1.0.0"},
                   {"name": "level", "Value": 4}],
    "abTestingConfigs": [{"name": "waves", "Value": 2}, {"name": "other", "Value": "x"}],
    "CampaignMeta": {"spring": true}})"));
}

TEST_F(ConfigTest, ABadAnswerKeepsTheStoredOne) {
  gateway.Answer(200, ANSWER);
  Launch();
  // Besides error statuses and text that is not JSON, these cover a "configs" that is no list,
  // nesting deep enough to exhaust a recursive parser's stack, and a well-formed answer of just
  // over 1 MiB, which is refused for its size.
  const std::pair<int, std::string> answers[] = {
      {500, "{}"},
      {200, ""},
      {200, "<html>"},
      {200, "null"},
      {200, R"({"configs": 3})"},
      {200, std::string(100'000, '[')},
      {200, R"({"runningAbTesting": ")" + std::string(1 << 20, 'x') + "\"}"}};
  for (const auto& [status, body] : answers) {
    gateway.Answer(status, body);
    Launch();
    // Cut short, or a failure would print up to a megabyte.
    EXPECT_EQ(QuorixConfig::UpdateFromNet(), ExecState::Failed) << body.substr(0, 30);
    EXPECT_EQ(Current().waves, 2);
  }
}

TEST_F(ConfigTest, ValuesAreConvertedWhereThatMakesSenseAndSkippedWhereNot) {
  struct Case {
    const char* value;
    Tuning wanted;
  };
  // Each value is offered to all four fields, and the leading {} is the base class. A field that
  // cannot take the value keeps its default: "0.5" as text is no whole number, so waves stays 7,
  // and 1e60 fits neither the int nor the float yet is true as a bool. Text may have spaces around
  // a number, null empties only the title, and an object changes nothing.
  const Case cases[] = {{R"(" 12 ")", {{}, 12, false, 12, " 12 "}},
                        {"2.5", {{}, 2, true, 2.5f, "2.5"}},
                        {R"("0.5")", {{}, 7, false, 0.5f, "0.5"}},
                        {"true", {{}, 1, true, 1, "True"}},
                        {R"("TRUE")", {{}, 7, true, 1, "TRUE"}},
                        {"1e60", {{}, 7, true, 1, "1e+60"}},
                        {R"("nan")", {{}, 7, false, 1, "nan"}},
                        {"null", {{}, 7, false, 1, ""}},
                        {R"({"$type": "Evil"})", {}}};
  for (const auto& [value, wanted] : cases) {
    Json answer;
    for (const char* name : {"waves", "phases", "speed", "title"}) {
      answer["configs"].push_back({{"name", name}, {"Value", ParseJson(value)}});
    }
    gateway.Answer(200, DumpJson(answer));
    Launch();
    const Tuning& got = Current();
    EXPECT_EQ(std::tie(got.waves, got.phases, got.speed, got.title),
              std::tie(wanted.waves, wanted.phases, wanted.speed, wanted.title))
        << value;
  }
}

TEST_F(ConfigTest, TheGamePlaysLogsAndQuitsWhileTheGatewayHangs) {
  gateway.Hold();
  game.Start();
  game.Wait(1);
  ASSERT_TRUE(gateway.WaitForRequests(1));
  EXPECT_EQ(QuorixConfig::UpdateFromNet(), ExecState::Processing);
  EXPECT_EQ(Current().waves, 7);
  // Quitting must not wait for the held request: it is cancelled, which is logged once, and the
  // event log still gets its own request.
  game.Quit();
  ASSERT_TRUE(eventLog.WaitForRequests(1));
  EXPECT_EQ(log.Count("Cancelled"), 1);
}
