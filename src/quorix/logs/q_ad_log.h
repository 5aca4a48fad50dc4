/// An ad that was shown. Making the record counts the ad.
#pragma once

#include "quorix/facts/ad_type.h"
#include "quorix/logs/base_quorix_log.h"

namespace quorix {

class QAdLog : public BaseQuorixLog {
 public:
  QAdLog(AdType type, std::string adWhere, int currentLevel, std::optional<double> adLtv = {});
  QAdLog(AdType type, std::string adWhere, OptionalText adPrecision, OptionalText adCountry,
         OptionalText adNetwork, OptionalText adMediation, int currentLevel, double adRev,
         std::optional<double> adLtv = {});

  std::string Event() const override { return "q_sdk_ads_data"; }
  void WriteFields(Json& object) const override;

  AdType type;
  std::string adWhere;
  int currentLevel;
  OptionalText adPrecision;
  OptionalText adCountry;
  OptionalText adNetwork;
  OptionalText adMediation;
  double adRev;
  int typeCount;
  std::optional<double> adLtv;
};

}  // namespace quorix
