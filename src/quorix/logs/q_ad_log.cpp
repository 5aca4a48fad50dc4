#include "quorix/logs/q_ad_log.h"

#include "quorix/facts/q_player_info_repo.h"
#include "quorix/logs/convert_contract_resolver.h"

namespace quorix {

BOOST_DESCRIBE_STRUCT(QAdLog, (),
                      (type, adWhere, currentLevel, adPrecision, adCountry, adNetwork, adMediation,
                       adRev, typeCount, adLtv))

QAdLog::QAdLog(AdType type, std::string adWhere, int currentLevel, std::optional<double> adLtv)
    : QAdLog(type, std::move(adWhere), {}, {}, {}, {}, currentLevel, 0, adLtv) {}

QAdLog::QAdLog(AdType type, std::string adWhere, OptionalText adPrecision, OptionalText adCountry,
               OptionalText adNetwork, OptionalText adMediation, int currentLevel, double adRev,
               std::optional<double> adLtv)
    : BaseQuorixLog("QAdLog"),
      type(type),
      adWhere(std::move(adWhere)),
      currentLevel(currentLevel),
      adPrecision(std::move(adPrecision)),
      adCountry(std::move(adCountry)),
      adNetwork(std::move(adNetwork)),
      adMediation(std::move(adMediation)),
      adRev(std::max(0.0, adRev)),
      typeCount(QPlayerInfoRepo::Ad::IncrementAdCount(type)),
      adLtv(adLtv) {
  if (adLtv) QPlayerInfoRepo::Ad::SetAdLtv(*adLtv);
  if (type == AdType::Interstitial || type == AdType::Reward) ++adCount;
}

void QAdLog::WriteFields(Json& object) const {
  BaseQuorixLog::WriteFields(object);
  ConvertContractResolver({.sortKeys = {"type", "adWhere"}}).Write(*this, object);
}

}  // namespace quorix
