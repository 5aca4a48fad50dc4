/*
 * Starts attribution once, with an id derived from the device's, and reports the install from a
 * routine on a node of its own.
 */
#include "local/attribution/local_attribution.h"

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "platform/crypto/sha1.h"
#include "platform/json/json_text.h"
#include "platform/platform.h"

namespace {

constexpr float ANSWER_DELAY = 0.5f;  // real seconds

// The config is taken by value because the routine goes on after Start has returned.
Routine ReportInstall(AttributionConfig config) {
  co_await WaitRealSeconds(ANSWER_DELAY);
  if (!config.onAttributionChanged) co_return;
  config.onAttributionChanged({.trackerToken = "local", .network = "Organic"});
}

}  // namespace

void LocalAttribution::Start(AttributionConfig config) {
  // The id also marks the service as started, so a second call changes nothing.
  if (_deviceId) return;
  _deviceId = Sha1Hex("attribution " + Runtime::Host().device.uniqueId);
  Node& host = Scenes::ActiveRoot().AddChild(config.callbackObject);
  Scenes::Keep(host);
  host.Add<Component>().StartRoutine(ReportInstall(std::move(config)));
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
  Json parameters = Json::object();
  for (const auto& [key, value] : event.callbackParameters) parameters[key] = value;
  Runtime::Host().outbox.Append("attribution", event.token, parameters);
}
