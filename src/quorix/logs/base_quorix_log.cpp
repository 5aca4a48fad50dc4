/*
 * Fills the header that records share and writes it as JSON. The constructor takes a snapshot of
 * the device, the player, the attribution values and the time, draws the next number for the
 * record's kind, and makes the uuid with it. WriteFields later writes that snapshot, not the
 * current facts, so a record sent late still describes the moment it was made.
 */
#include "quorix/logs/base_quorix_log.h"

#include "quorix/attribution/quorix_advertising_id.h"
#include "quorix/attribution/quorix_apps_flyer_and_adjust.h"
#include "quorix/data/q_data_pool.h"
#include "quorix/facts/q_device_info_repo.h"
#include "quorix/facts/q_player_info_repo.h"
#include "quorix/facts/retention_check_service.h"
#include "quorix/logs/convert_contract_resolver.h"
#include "quorix/utils/guid.h"

namespace quorix {

// A field missing from this list is not written. `appsFlyer` and `adjust` are absent because
// WriteFields writes their fields itself, at the same level of the object.
BOOST_DESCRIBE_STRUCT(BasicLog, (),
                      (uuid, appVersion, abTestingValue, abTestingVariable, accountId,
                       installVersion, installDay, retentionDay, deviceId, gameId, gameName,
                       platform, level, sdkVersion, clientCreateDate, inAppCount, adCount, apiId,
                       advertisingId, deviceOs, deviceName, deviceModel, screenWidth, screenHeight,
                       screenDpi, deviceGpu, deviceCpu, language))
BOOST_DESCRIBE_STRUCT(AppsFlyerValues, (),
                      (appsflyerId, appsflyerAdgroupID, appsflyerOrigCost, appsflyerAfCostCurrency,
                       appsflyerIsFirstLaunch, appsflyerCampaignID, appsflyerAfCid,
                       appsflyerMediaSource, appsflyerAdvertisingID, appsflyerAfStatus,
                       appsflyerCostCentsUsd, appsflyerAfCostValue, appsflyerAfCostModel,
                       appsflyerAfAD, appsflyerIsRetargeting, appsflyerAdgroup))
BOOST_DESCRIBE_STRUCT(AdjustValues, (),
                      (adjustID, adjustTrackerToken, adjustNetwork, adjustCampaign, adjustAdGroup,
                       adjustCreative, adjustCostType, adjustCostAmount, adjustCostCurrency))

namespace {

// Each kind counts for itself: its first record gets 0, the next 1. A changed kind name starts
// again at 0, as the name is part of the key.
int NextApiId(const std::string& kind) {
  return QDataPool::Instance().Compute<int>(
      kind + "app_id", [](bool isPresent, int last) { return isPresent ? last + 1 : 0; });
}

}  // namespace

// Members are set in the order of their declaration, whatever the order here. `deviceId` and
// `apiId` are not yet set when the turn of `uuid` comes, so the body fills it.
BasicLog::BasicLog(const std::string& kind)
    : appVersion(QDeviceInfoRepo::AppVersion()),
      abTestingValue(QPlayerInfoRepo::AbTestingValue()),
      abTestingVariable(QPlayerInfoRepo::AbTestingVariable()),
      accountId(QPlayerInfoRepo::AccountID()),
      installVersion(QPlayerInfoRepo::InstallVersion()),
      installDay(QTime::DateToString(QPlayerInfoRepo::FirstLoginDate())),
      retentionDay(RetentionCheckService::Retention()),
      deviceId(QDeviceInfoRepo::DeviceId()),
      gameId(QDeviceInfoRepo::PackageName()),
      gameName(QDeviceInfoRepo::GameName()),
      platform(QDeviceInfoRepo::Platform()),
      level(QPlayerInfoRepo::MaxPassedLevel()),
      clientCreateDate(QTime::CurrentTimeMillis()),
      inAppCount(QPlayerInfoRepo::InApp::InAppCount()),
      adCount(QPlayerInfoRepo::Ad::VideoCount()),
      apiId(NextApiId(kind)),
      advertisingId(QuorixAdvertisingId::Value()),
      deviceOs(QDeviceInfoRepo::DeviceOs()),
      deviceName(QDeviceInfoRepo::DeviceName()),
      deviceModel(QDeviceInfoRepo::DeviceModel()),
      screenWidth(QDeviceInfoRepo::ScreenWidth()),
      screenHeight(QDeviceInfoRepo::ScreenHeight()),
      screenDpi(QDeviceInfoRepo::ScreenDpi()),
      deviceGpu(QDeviceInfoRepo::DeviceGpu()),
      deviceCpu(QDeviceInfoRepo::DeviceCpu()),
      language(QDeviceInfoRepo::Language()),
      appsFlyer(QuorixAppsFlyerAndAdjust::AppsFlyer()),
      adjust(QuorixAppsFlyerAndAdjust::Adjust()) {
  // For device "d1", kind "QAdLog" and number 3 the text is "d1 QAdLog 3".
  uuid = Guid::New(fmt::format("{} {} {}", deviceId, kind, apiId));
}

void BaseQuorixLog::WriteFields(Json& object) const {
  // The marks give keys such as "appVersion$" and "accountId$$"; the attribution fields are in
  // neither list and stay plain.
  const ConvertContractResolver resolver(
      {.sortKeys = {"appVersion", "abTestingValue", "abTestingVariable", "installVersion",
                    "installDay", "retentionDay"},
       .distKeys = {"accountId"}});
  // The type is named because deduction would take BaseQuorixLog, whereas the description above
  // belongs to BasicLog.
  resolver.Write<BasicLog>(*this, object);
  resolver.Write(appsFlyer, object);
  resolver.Write(adjust, object);
}

}  // namespace quorix
