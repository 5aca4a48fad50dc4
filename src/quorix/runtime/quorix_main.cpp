#include "quorix/runtime/quorix_main.h"

#include <atomic>

#include "quorix/runtime/q_generics.h"
#include "quorix/runtime/sequence.h"

namespace quorix {

namespace {

struct Runner {
  std::atomic<ExecState> state = ExecState::NotStarted;
  QEvent onInitComplete;
};

Routine RunSteps() {
  PerRun<Runner>().state = ExecState::Processing;
  const auto steps = QGenerics::GetInstances<IQInit>();
  for (const auto& step : steps) co_await step->Init();
  PerRun<Runner>().state = ExecState::Succeed;
  QuorixMain::OnInitComplete().Raise();
}

void OnStepFailed(const std::exception_ptr& failure) {
  PerRun<Runner>().state = ExecState::Failed;
  CoreLogger::Instance().Error(failure);
}

}  // namespace

void QuorixMain::Init() {
  if (!ExecStates::CanStart(InitState())) return;
  std::make_shared<SequenceWrap>(RunSteps(), OnStepFailed)->Start();
}

ExecState QuorixMain::InitState() { return PerRun<Runner>().state; }

QEvent& QuorixMain::OnInitComplete() { return PerRun<Runner>().onInitComplete; }

}  // namespace quorix
