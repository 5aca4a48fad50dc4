/*
 * Sets a driver run up with the game's services and reads back what they reported. The constructor
 * only stores the setup; `Start` runs it and then waits half a second, so that the answers are in
 * before a test looks. Events come from the analytics outbox, records from the log service's
 * waiting queue.
 */
#include "support/services_test.h"

#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "framework/theme/frames.h"
#include "local/ads/local_ad.h"
#include "model/player/player_model.h"
#include "platform/json/json_record.h"
#include "platform/platform.h"
#include "quorix/sending/log_send_service.h"
#include "services/ads/ads_manager.h"
#include "services/remote/force_update_popup.h"
#include "services/services_setup.h"

namespace {

constexpr double TIME_TO_ANSWER = 0.5;  // seconds

// Cuts each key at its first `$`, so `level$i` becomes `level`; a key without one stays whole,
// because `substr` caps the length. If two keys become equal, the later value wins.
Json WithoutKeyMarks(const Json& record) {
  Json plain;
  for (const auto& [key, value] : record.items()) plain[key.substr(0, key.find('$'))] = value;
  return plain;
}

void BuildScene(Node& root) {
  AddServiceObjects(root);
  RectTransform& canvas = AddCanvas(root, "Canvas");
  AddForceUpdatePopup(canvas);
  theme::AddOverlays(canvas);
}

}  // namespace

ServicesTest::ServicesTest() {
  game.options.firstScene = "ServicesScene";
  // `replaceServices` is read when the run is set up, not here, so a test can still assign it
  // after construction.
  game.options.setUp = [this](Runtime& run) {
    SetUpGame(run);
    Scenes::Register("ServicesScene", BuildScene);
    replaceServices(Runtime::Host().services);
  };
}

void ServicesTest::Start() {
  game.Start();
  game.Wait(TIME_TO_ANSWER);
}

void ServicesTest::Restart(double secondsAway) {
  game.Restart(secondsAway);
  game.Wait(TIME_TO_ANSWER);
}

void ServicesTest::StartAds() {
  AdsManager::Instance().Initialize();
  game.Wait(TIME_TO_ANSWER);
}

void ServicesTest::WatchAd() {
  // The close button is tapped only once the ad's full duration has passed.
  game.Wait(LocalAd::DURATION);
  game.Tap("LocalAd.close");
}

float ServicesTest::Gems() { return PlayerModel::PlayerLeaf().Value().ToFloat(); }

std::vector<std::string> ServicesTest::Events() const {
  std::vector<std::string> names;
  for (const Json& line : game.Outbox("analytics")) names.push_back(line["name"]);
  return names;
}

std::vector<Json> ServicesTest::Events(std::string_view name) const {
  std::vector<Json> parameters;
  for (const Json& line : game.Outbox("analytics")) {
    if (line["name"].get<std::string>() == name) parameters.push_back(line["params"]);
  }
  return parameters;
}

std::vector<Json> ServicesTest::Records(std::string_view event) {
  std::vector<Json> records;
  for (const auto& envelope : quorix::LogSendService::Instance().Waiting()) {
    if (envelope.event == event) records.push_back(WithoutKeyMarks(ParseJson(envelope.data)));
  }
  return records;
}
