/// The speed of the battle: 1, 1.5 or 2. It comes from the base speed bought in the shop and from a
/// speed-up earned by an ad, which runs down in real seconds of battle and outlasts the app. The
/// engine's time scale plays no part: whatever follows the speed multiplies by `GameSpeed`.
#pragma once

#include <string_view>

#include "battle/control/game_mode_type.h"
#include "engine/core/typed_signal.h"
#include "framework/singletons/mono_singleton.h"
#include "model/player/progress_types.h"

struct SaveTimeData {
  float timeCounter = 0;  // seconds of speed-up left
  bool isX2Speed = false;
};

class TimeController : public MonoSingleton<TimeController> {
 public:
  float gameSpeed = 1;
  /// The length of a speed-up, in seconds.
  float timeSpeedUp = 1200;

  /// The seconds of speed-up left, or 0: at load, at a new speed-up and at each second of one.
  static TypedSignal<float>& OnGameSpeedUp();
  static TypedSignal<>& OnGameSpeedChange();

  static float GameSpeed() { return Instance().gameSpeed; }
  static void SetGameSpeed(float speed);
  static float BaseGameSpeed();
  static std::string_view Key() { return "TimeSpeedUp"; }
  /// The speed while a speed-up lasts.
  float GameSpeedUpValue() const;
  float TimeSpeedUpCounter() const { return _saveTimeData.timeCounter; }
  bool IsInitialized() const { return _isInitialized; }

  /// Starts a speed-up of the full length.
  static void GameSpeedUp();
  /// Makes it the doubled one, of the full length again.
  static void IncreaseX2GameSpeed();

  void Load();
  void Save() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { Load(); }

  void StartSpeedUp(GameModeType, int, PhaseType) { Resume(); }
  void StopSpeedUp() { _speedUpCt.Stop(); }
  void OnBaseGameSpeedChange(float /*baseSpeed*/) { SetGameSpeed(DueSpeed()); }

  float DueSpeed() const;
  void Grant(bool isX2Speed);
  void Resume();
  Routine CountDown();

  RoutineHandle _speedUpCt;
  SaveTimeData _saveTimeData;
  bool _isInitialized = false;
};
