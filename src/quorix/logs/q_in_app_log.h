/// A purchase for real money. Making the record adds it to the player's totals.
#pragma once

#include "quorix/logs/base_quorix_log.h"

namespace quorix {

class QInAppLog : public BaseQuorixLog {
 public:
  QInAppLog(std::string productId, double localizedPrice, std::string currencyCode,
            std::string where, std::string transactionId, std::string purchaseToken,
            int currentLevel);

  std::string Event() const override { return "q_sdk_in_app_data"; }
  void WriteFields(Json& object) const override;

  std::string productId;
  std::string where;
  std::string price;  // "1.50"
  std::string currencyCode;
  double localizedPrice;
  std::string isoCurrencyCode;
  std::string transactionId;
  std::string purchaseToken;
  int currentLevel;
  double inAppLtv;
  double maxInApp;
  std::string ltvIsoCurrencyCode;

 private:
  void AddToTotals();
};

}  // namespace quorix
