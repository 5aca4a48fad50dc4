/// The SDK's foothold in the scene: a kept object named "Quorix" that hosts its routines and turns
/// the engine's frame, focus, pause and quit hooks into the SDK's events. Losing focus and then
/// pausing is one stop, and the way back is one continue.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "quorix/runtime/life_cycle_services.h"
#include "quorix/utils/q_event.h"

namespace quorix {

class QGameObj : public Component {
 public:
  /// Main thread only.
  static QGameObj& Instance();
  template <class T>
  static T& AddIfNotExist() {
    return Instance().GetNode().GetOrAdd<T>();
  }

  static bool ApplicationRunning();
  static QEvent& OnUpdate();
  static QEvent& OnGameStop();
  static QEvent& OnGameContinue();
  /// The game quits while stopped. A window without focus plays on, so there may be more to save.
  static QEvent& OnQuitWhileStopped();

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  void CheckGameStop();
  void CheckGameContinue();
  void RunTerminalServices();

  bool _gameStop = false;
  std::optional<std::vector<std::shared_ptr<IPioneerService>>> _pioneerServices;
  std::optional<std::vector<std::shared_ptr<ITerminalService>>> _terminalServices;
};

}  // namespace quorix
