#include "quorix/logs/q_property_log.h"

#include "quorix/logs/convert_contract_resolver.h"

namespace quorix {

BOOST_DESCRIBE_STRUCT(QPropertyLog, (), (pName, pValue, priority, currentLevel))

QPropertyLog::QPropertyLog(std::string pName, std::string pValue, int priority, int currentLevel)
    : BaseQuorixLog("QPropertyLog"),
      pName(std::move(pName)),
      pValue(std::move(pValue)),
      priority(std::max(priority, 0)),
      currentLevel(currentLevel) {}

void QPropertyLog::WriteFields(Json& object) const {
  BaseQuorixLog::WriteFields(object);
  ConvertContractResolver({.sortKeys = {"pName", "pValue"}}).Write(*this, object);
}

}  // namespace quorix
