#include "quorix/logs/q_funnel_log.h"

#include "quorix/data/q_data_pool.h"
#include "quorix/logs/convert_contract_resolver.h"
#include "quorix/utils/quorix_log.h"

namespace quorix {

BOOST_DESCRIBE_STRUCT(QFunnelLog, (), (funnelName, funnelDay, priority, action, currentLevel))

QFunnelLog::QFunnelLog(std::string funnelName, std::string action, int priority, int currentLevel)
    : BaseQuorixLog("QFunnelLog"),
      funnelName(std::move(funnelName)),
      priority(std::max(priority, 0)),
      action(std::move(action)),
      currentLevel(currentLevel) {
  NoteStep(priority);  // the step as given: only the recorded priority is raised to 0
  const DateTime entered = QDataPool::Instance().GetOrSet(StepKey(0), QTime::UtcNow());
  funnelDay = QTime::DateToString(entered.ToLocal().Day());
}

void QFunnelLog::NoteStep(int step) {
  QDataPool& store = QDataPool::Instance();
  const AnalyticLogger& logger = AnalyticLogger::Instance();
  if (step > 0 && !store.HasKey(StepKey(step - 1))) {
    logger.Error("Dwh Log invalid logic : Funnel " + funnelName +
                 " not created in order in this device instance");
  }
  store.Compute<DateTime>(StepKey(step), [&](bool wasReached, DateTime) {
    if (wasReached) {
      logger.Error(fmt::format(
          "Dwh Log invalid logic : This device already joined the funnel {0} of the priority {1}",
          funnelName, step));
    }
    return QTime::UtcNow();
  });
}

void QFunnelLog::WriteFields(Json& object) const {
  BaseQuorixLog::WriteFields(object);
  ConvertContractResolver({.sortKeys = {"funnelName", "funnelDay", "priority"}})
      .Write(*this, object);
}

}  // namespace quorix
