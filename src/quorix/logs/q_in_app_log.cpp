#include "quorix/logs/q_in_app_log.h"

#include <cmath>

#include "quorix/facts/q_player_info_repo.h"
#include "quorix/logs/convert_contract_resolver.h"
#include "quorix/utils/quorix_log.h"

namespace quorix {

BOOST_DESCRIBE_STRUCT(QInAppLog, (),
                      (productId, where, price, currencyCode, localizedPrice, isoCurrencyCode,
                       transactionId, purchaseToken, currentLevel, inAppLtv, maxInApp,
                       ltvIsoCurrencyCode))

namespace {

std::string CurrencyOrUsd(std::string code) {
  if (!code.empty()) return code;
  AnalyticLogger::Instance().Error(
      "Dwh Log invalid field: Null or empty currency code of InAppLog, considering it as USD");
  return "USD";
}

/// Rounds the price as it reads in decimal, halves upward: 1.005 is "1.01".
std::string WithTwoDecimals(double price) {
  constexpr double CENTS_PER_UNIT = 100;
  constexpr double MICROS_PER_CENT = 1e4;
  const double micros = std::round(price * CENTS_PER_UNIT * MICROS_PER_CENT);
  return fmt::format("{:.2f}", std::round(micros / MICROS_PER_CENT) / CENTS_PER_UNIT);
}

}  // namespace

QInAppLog::QInAppLog(std::string productId, double localizedPrice, std::string currencyCode,
                     std::string where, std::string transactionId, std::string purchaseToken,
                     int currentLevel)
    : BaseQuorixLog("QInAppLog"),
      productId(std::move(productId)),
      where(std::move(where)),
      currencyCode(CurrencyOrUsd(std::move(currencyCode))),
      localizedPrice(std::max(0.0, localizedPrice)),
      isoCurrencyCode(this->currencyCode),
      transactionId(std::move(transactionId)),
      purchaseToken(std::move(purchaseToken)),
      currentLevel(currentLevel) {
  price = WithTwoDecimals(this->localizedPrice);
  AddToTotals();
}

void QInAppLog::AddToTotals() {
  QPlayerInfoRepo::InApp::Update(localizedPrice, isoCurrencyCode);
  const InAppData totals = QPlayerInfoRepo::InApp::InAppLtv();
  inAppLtv = totals.total;
  maxInApp = totals.max;
  ltvIsoCurrencyCode = totals.isoCurrencyCode;
  inAppCount = QPlayerInfoRepo::InApp::IncrementInAppCount();
}

void QInAppLog::WriteFields(Json& object) const {
  BaseQuorixLog::WriteFields(object);
  ConvertContractResolver({.sortKeys = {"productId", "where"}}).Write(*this, object);
}

}  // namespace quorix
