#include "quorix/runtime/q_game_obj.h"

#include <atomic>

#include "engine/scene/scenes.h"
#include "quorix/runtime/q_generics.h"

namespace quorix {

namespace {

constexpr const char* OBJECT_NAME = "Quorix";

struct Relay {
  Ref<QGameObj> instance;
  std::atomic<bool> applicationRunning = false;
  QEvent onUpdate;
  QEvent onGameStop;
  QEvent onGameContinue;
  QEvent onQuitWhileStopped;
};

}  // namespace

QGameObj& QGameObj::Instance() {
  Ref<QGameObj>& instance = PerRun<Relay>().instance;
  if (instance) return *instance;
  Node* node = Scenes::Find(OBJECT_NAME);
  if (!node) node = &Scenes::ActiveRoot().AddChild(OBJECT_NAME);
  Scenes::Keep(*node);
  instance = node->GetOrAdd<QGameObj>();
  instance->SetEnabled(true);
  return *instance;
}

bool QGameObj::ApplicationRunning() { return PerRun<Relay>().applicationRunning; }
QEvent& QGameObj::OnUpdate() { return PerRun<Relay>().onUpdate; }
QEvent& QGameObj::OnGameStop() { return PerRun<Relay>().onGameStop; }
QEvent& QGameObj::OnGameContinue() { return PerRun<Relay>().onGameContinue; }
QEvent& QGameObj::OnQuitWhileStopped() { return PerRun<Relay>().onQuitWhileStopped; }

void QGameObj::Awake() { PerRun<Relay>().applicationRunning = true; }

// After the routines, so that none of them races the pool job that this frame starts.
void QGameObj::LateUpdate() { OnUpdate().Raise(); }

void QGameObj::OnApplicationFocus(bool hasFocus) { OnApplicationPause(!hasFocus); }

void QGameObj::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    CheckGameStop();
  } else {
    CheckGameContinue();
  }
}

void QGameObj::OnApplicationQuit() {
  PerRun<Relay>().applicationRunning = false;
  if (!_gameStop) return CheckGameStop();
  OnQuitWhileStopped().Raise();
  RunTerminalServices();
}

void QGameObj::CheckGameStop() {
  if (_gameStop) return;
  _gameStop = true;
  OnGameStop().Raise();
  RunTerminalServices();
}

void QGameObj::CheckGameContinue() {
  if (!_gameStop) return;
  _gameStop = false;
  if (!_pioneerServices) _pioneerServices = QGenerics::GetInstances<IPioneerService>();
  for (const auto& service : *_pioneerServices) service->OnPreContinue();
  OnGameContinue().Raise();
}

void QGameObj::RunTerminalServices() {
  if (!_terminalServices) _terminalServices = QGenerics::GetInstances<ITerminalService>();
  for (const auto& service : *_terminalServices) service->OnPostStop();
}

}  // namespace quorix
