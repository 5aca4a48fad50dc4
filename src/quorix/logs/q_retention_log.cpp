#include "quorix/logs/q_retention_log.h"

#include "quorix/logs/convert_contract_resolver.h"

namespace quorix {

BOOST_DESCRIBE_STRUCT(QRetentionLog, (), (day, localDate))

QRetentionLog::QRetentionLog(int day, Date localDate)
    : BaseQuorixLog("QRetentionLog"), day(day), localDate(QTime::DateToString(localDate)) {}

void QRetentionLog::WriteFields(Json& object) const {
  BaseQuorixLog::WriteFields(object);
  ConvertContractResolver().Write(*this, object);
}

}  // namespace quorix
