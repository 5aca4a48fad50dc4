#include "quorix/logs/q_resource_log.h"

#include "quorix/logs/convert_contract_resolver.h"

namespace quorix {

BOOST_DESCRIBE_ENUM(FlowType, Source, Sink)
BOOST_DESCRIBE_STRUCT(QResourceLog, (),
                      (flowType, itemType, currency, itemId, amount, currentLevel))

QResourceLog::QResourceLog(FlowType flowType, std::string itemType, std::string currency,
                           std::string itemId, std::int64_t amount, int currentLevel)
    : BaseQuorixLog("QResourceLog"),
      flowType(flowType),
      itemType(std::move(itemType)),
      currency(std::move(currency)),
      itemId(std::move(itemId)),
      amount(std::max<std::int64_t>(amount, 0)),
      currentLevel(currentLevel) {}

void QResourceLog::WriteFields(Json& object) const {
  BaseQuorixLog::WriteFields(object);
  ConvertContractResolver({.sortKeys = {"flowType", "itemType", "currency"}}).Write(*this, object);
}

}  // namespace quorix
