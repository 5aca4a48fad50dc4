/*
 * Gathers the question to the A/B gateway and sends it as one blocking POST. The constructor joins
 * present player and device facts with the test data of the stored answer, so the gateway hears
 * what it said before. Connect writes all of it as JSON and reads the reply into a ReceiveConfig.
 */
#include "quorix/config/send_config.h"

#include "engine/runtime.h"
#include "platform/platform.h"
#include "quorix/actions/http_request.h"
#include "quorix/config/quorix_config_repo.h"
#include "quorix/facts/q_device_info_repo.h"
#include "quorix/facts/q_player_info_repo.h"
#include "quorix/utils/json_util.h"

namespace quorix {

// These names are the JSON keys of the request, so renaming a member changes what the gateway
// receives.
BOOST_DESCRIBE_STRUCT(SendConfig, (),
                      (createdDate, runningAbTesting, properties, abTestingConfigs, CampaignMeta))

namespace {

constexpr const char* PATH = "/zorpgateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";
// The answer is stored, and its test values go into every log record.
constexpr std::size_t MAX_ANSWER_BYTES = 256 << 10;

}  // namespace

// std::milli::den is 1000, and the integer division drops the rest: 1700000000999 milliseconds
// become 1700000000 seconds. In the properties the video count travels as text, the level as a
// number.
SendConfig::SendConfig()
    : createdDate(QPlayerInfoRepo::FirstLogInMillis() / std::milli::den),
      runningAbTesting(QuorixConfigRepo::RunningAbTesting()),
      properties{{"deviceName", QDeviceInfoRepo::DeviceName()},
                 {"numberOfVideos", std::to_string(QPlayerInfoRepo::Ad::VideoCount())},
                 {"platform", QDeviceInfoRepo::Platform()},
                 {"appversion", QDeviceInfoRepo::AppVersion()},
                 {"level", QPlayerInfoRepo::MaxPassedLevel()}},
      abTestingConfigs(QuorixConfigRepo::TestingConfigs()),
      CampaignMeta(QuorixConfigRepo::CampaignMeta()) {}

std::string SendConfig::ServerURL() {
  return ServiceAddress(Runtime::Host().settings.urls.abGateway, PATH);
}

ReceiveConfig SendConfig::Connect() const {
  HttpRequest request({.requestType = "POST",
                       .url = ServerURL(),
                       .headers = {{"Game-Id", QDeviceInfoRepo::PackageName()}},
                       .jsonBody = JsonUtil::ToJson(*this),
                       .maxReplyBytes = MAX_ANSWER_BYTES});
  // An exception from here ends up in QuorixConfig::RunUpdateFromNet, which sets the state to
  // Failed.
  return JsonUtil::FromJson<ReceiveConfig>(request.RequireReply());
}

}  // namespace quorix
