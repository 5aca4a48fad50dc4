/*
 * Runs the SDK against two loopback servers and reads back what it has sent or stored. The
 * constructor points the settings at the servers and prepares the set-up, Launch restarts the
 * game, and Play moves it on frame by frame. Batches and single sends are unpacked differently but
 * end in the same filter, which picks envelopes by event name and parses the JSON text in their
 * data.
 */
#include "quorix/sdk_test.h"

#include "quorix/quorix_sdk.h"
#include "quorix/runtime/quorix_main.h"

namespace {

std::vector<Json> RecordsIn(const std::vector<Json>& envelopes, std::string_view event) {
  std::vector<Json> records;
  for (const Json& envelope : envelopes) {
    if (envelope.at("event").get<std::string>() != event) continue;
    records.push_back(ParseJson(envelope.at("data").get<std::string>()));
  }
  return records;
}

}  // namespace

SdkTest::SdkTest() {
  game.options.settings.urls.abGateway = gateway.Url();
  game.options.settings.urls.eventLog = eventLog.Url("/");
  game.options.firstScene = "TestScene";
  // The members are read when the set-up runs, so a test may still assign buildScene and
  // beforeStart until it calls Launch.
  game.options.setUp = [this](Runtime& run) {
    Scenes::Register("TestScene", buildScene);
    quorix::InstallSdk(run);
    beforeStart();
  };
  gateway.Answer(200, "{}");
  AcceptLogs();
}

void SdkTest::Launch(double secondsAway) {
  game.Restart(secondsAway);
  Play(0.5);
  ASSERT_NE(quorix::QuorixMain::InitState(), quorix::ExecState::Processing);
}

void SdkTest::Play(double seconds) {
  // Rounding keeps a quotient that falls just below a whole number from costing a frame.
  for (auto frames = std::llround(seconds / Driver::FRAME); frames > 0; --frames) {
    game.Frames();
    Runtime::Host().pool.WaitIdle();
  }
}

void SdkTest::GoOffline() { game.options.settings.urls = {}; }

void SdkTest::AcceptLogs() {
  eventLog.AnswerWith([](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
    if (request.path == "/event-log-v2") return {200, "Request processed successfully.\n"};
    return {200, R"({"successCount": 1, "failCount": 0, "errors": []})"};
  });
}

std::vector<Json> SdkTest::BatchedEnvelopes() const {
  std::vector<Json> envelopes;
  for (const LoopbackServer::Request& request : eventLog.Requests()) {
    if (request.path != "/batch/event-log-v2") continue;
    // A batch is an array of strings, and each string is an envelope that needs a parse of its
    // own.
    for (const Json& text : ParseJson(request.body))
      envelopes.push_back(ParseJson(text.get<std::string>()));
  }
  return envelopes;
}

std::vector<Json> SdkTest::Batched(std::string_view event) const {
  return RecordsIn(BatchedEnvelopes(), event);
}

std::vector<Json> SdkTest::SentSingly(std::string_view event) const {
  std::vector<Json> envelopes;
  for (const LoopbackServer::Request& request : eventLog.Requests()) {
    if (request.path == "/event-log-v2") envelopes.push_back(ParseJson(request.body));
  }
  return RecordsIn(envelopes, event);
}

Json SdkTest::Stored(const std::string& key) const {
  // The file is an object whose values are JSON text, hence two parses. A missing key yields the
  // text "null", which parses to null.
  return ParseJson(ParseJson(ReadFile(DataFile()).value()).value(key, "null"));
}

void SdkTest::WriteDataFile(std::string_view content) const {
  std::filesystem::create_directories(DataFile().parent_path());
  WriteFileAtomically(DataFile(), content);
}
