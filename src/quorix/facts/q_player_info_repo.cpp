/*
 * Keeps the player's history in the data pool, so that it carries over from run to run. Counters
 * and totals change through the pool's atomic operations, while first-run facts use GetOrSet,
 * which stores the value of the first call and returns that one from then on. Init therefore has
 * to run early, as a later first call would store a later time. The A/B texts are not kept here
 * but passed on from QuorixConfig.
 */
#include "quorix/facts/q_player_info_repo.h"

#include <algorithm>
#include <cmath>

#include "quorix/config/quorix_config.h"
#include "quorix/data/q_data_pool.h"
#include "quorix/facts/q_device_info_repo.h"

namespace quorix {

// These names are the JSON keys of the stored totals, so renaming one cuts off the figures saved
// under the old name.
BOOST_DESCRIBE_STRUCT(InAppData, (), (total, max, count, isoCurrencyCode))

namespace {

constexpr const char* FIRST_DATE_KEY = "FIRST_DATE";
constexpr const char* CREATE_DATE_KEY = "CREATE_DATE";
constexpr const char* SESSION_COUNT_KEY = "Session_Count";
constexpr const char* ACCOUNT_ID_KEY = "Analytic_SDK_Data_Account_ID_Key";
constexpr const char* MAX_LEVEL_KEY = "Analytic_SDK_Data_Max_Level";
constexpr const char* INSTALL_VERSION_KEY = "Analytic_SDK_Data_Install_Version";
constexpr const char* IN_APP_COUNT_KEY = "Analytic_SDK_Data_In_App_Count";
constexpr const char* IN_APP_LTV_KEY = "Analytic_SDK_Data_In_App_Ltv";
constexpr const char* AD_LTV_KEY = "Analytic_SDK_Data_Ad_Ltv";
constexpr double MICROS_PER_UNIT = 1e6;

/// By currency code, in the order of the first purchase in each.
using InAppTotals = nlohmann::ordered_map<std::string, InAppData>;

QDataPool& Store() { return QDataPool::Instance(); }

struct Session {
  // The stored count goes up when the per-run object is made, so repeated SessionId calls in one
  // run return the same number. With 4 stored, this run is session 5.
  int id = Store().AddToCount(SESSION_COUNT_KEY, 1);
};

std::string AdCountKey(AdType type) {
  // The enumerator's name is part of the key: Reward gives "Analytic_SDK_Data_Reward_Ad_Count".
  // Renaming it would start that count at 0 again.
  return fmt::format("Analytic_SDK_Data_{}_Ad_Count", boost::describe::enum_to_string(type, ""));
}

/// Prices are decimal, so 0.1 and 0.2 must make 0.3.
double AddMoney(double a, double b) {
  // As doubles, 0.1 + 0.2 is slightly more than 0.3; scaled up it rounds to 300000, and dividing
  // gives 0.3. Rounding at each addition keeps such errors from piling up in the total.
  return std::round((a + b) * MICROS_PER_UNIT) / MICROS_PER_UNIT;
}

}  // namespace

void QPlayerInfoRepo::Init() {
  FirstLogInDateTime();
  FirstLogInMillis();
}

DateTime QPlayerInfoRepo::FirstLogInDateTime() {
  return Store().GetOrSet(FIRST_DATE_KEY, QTime::LocalNow());
}

std::int64_t QPlayerInfoRepo::FirstLogInMillis() {
  return Store().GetOrSet(CREATE_DATE_KEY, QTime::CurrentTimeMillis());
}

std::string QPlayerInfoRepo::AccountID() {
  // The fallback is not stored, so the device id serves until SetAccountID saves another.
  return Store().GetOrDefault(ACCOUNT_ID_KEY, QDeviceInfoRepo::DeviceId());
}

void QPlayerInfoRepo::SetAccountID(const std::string& id) { Store().Save(ACCOUNT_ID_KEY, id); }

int QPlayerInfoRepo::MaxPassedLevel() { return Store().GetOrDefault(MAX_LEVEL_KEY, 0); }

void QPlayerInfoRepo::SetMaxPassedLevel(int level) {
  // The level only rises: with 7 stored, 5 leaves 7. An absent key counts as 0, so a negative
  // first level stores 0.
  Store().Compute<int>(MAX_LEVEL_KEY,
                       [level](bool, int passed) { return std::max(passed, level); });
}

int QPlayerInfoRepo::SessionId() { return PerRun<Session>().id; }

std::string QPlayerInfoRepo::InstallVersion() {
  // Fixed by the first call, so a later update of the app does not change it.
  return Store().GetOrSet(INSTALL_VERSION_KEY, QDeviceInfoRepo::AppVersion());
}

std::string QPlayerInfoRepo::AbTestingVariable() { return QuorixConfig::RunningAbTesting(); }

std::string QPlayerInfoRepo::AbTestingValue() { return QuorixConfig::AbTestingString(); }

int QPlayerInfoRepo::InApp::InAppCount() { return Store().GetOrDefault(IN_APP_COUNT_KEY, 0); }

void QPlayerInfoRepo::InApp::SetInAppCount(int count) { Store().Save(IN_APP_COUNT_KEY, count); }

int QPlayerInfoRepo::InApp::IncrementInAppCount() {
  return Store().AddToCount(IN_APP_COUNT_KEY, 1);
}

InAppData QPlayerInfoRepo::InApp::InAppLtv() {
  const InAppTotals totals = Store().GetOrDefault(IN_APP_LTV_KEY, InAppTotals());
  // Picks the currency with the most purchases, not the one with the largest sum, as totals in
  // different currencies are not comparable. On a tie max_element keeps the entry nearest the
  // front: with two purchases each in USD and then EUR, USD is chosen.
  const auto most =
      std::ranges::max_element(totals, {}, [](const auto& entry) { return entry.second.count; });
  return most == totals.end() ? InAppData() : most->second;
}

void QPlayerInfoRepo::InApp::Update(double amount, const std::string& isoCurrencyCode) {
  // Reading, changing and storing happen under the key's lock, so two purchases at the same time
  // are both counted.
  Store().Compute<InAppTotals>(IN_APP_LTV_KEY, [&](bool, InAppTotals totals) {
    // A currency seen for the first time gets a new entry here. With purchases of 2 and 5 in one
    // currency, its total is 7, its max 5 and its count 2.
    InAppData& data = totals[isoCurrencyCode];
    data.isoCurrencyCode = isoCurrencyCode;
    data.total = AddMoney(data.total, amount);
    data.max = std::max(data.max, amount);
    ++data.count;
    return totals;
  });
}

// Gives nothing, rather than 0, while no value is stored.
std::optional<double> QPlayerInfoRepo::Ad::AdLtv() { return Store().Get<double>(AD_LTV_KEY); }

void QPlayerInfoRepo::Ad::SetAdLtv(double ltv) { Store().Save(AD_LTV_KEY, ltv); }

int QPlayerInfoRepo::Ad::AdCountOf(AdType type) {
  return Store().GetOrDefault(AdCountKey(type), 0);
}

void QPlayerInfoRepo::Ad::SetAdCountOf(AdType type, int count) {
  Store().Save(AdCountKey(type), count);
}

int QPlayerInfoRepo::Ad::IncrementAdCount(AdType type) {
  return Store().AddToCount(AdCountKey(type), 1);
}

int QPlayerInfoRepo::Ad::VideoCount() {
  // Banner and AppOpen ads do not count as videos. With 3 interstitials and 2 rewards the result
  // is 5, which SendConfig reports as numberOfVideos.
  return AdCountOf(AdType::Interstitial) + AdCountOf(AdType::Reward);
}

}  // namespace quorix
