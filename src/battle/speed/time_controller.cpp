/*
 * Works out the battle's speed from the base speed and the stored speed-up, and announces it.
 * `Grant` fills and saves the record, `Resume` starts the countdown with a battle, and `CountDown`
 * saves after each second and falls back to the base speed at the end. The end of a battle only
 * stops the routine, so the time left waits for the next one. `gameSpeed` is a copy of what
 * `DueSpeed` gives, so it has to be set anew when the base speed or the record changes.
 */
#include "battle/speed/time_controller.h"

#include <algorithm>
#include <cmath>

#include "battle/control/battle_controller.h"
#include "framework/signals/game_signal.h"
#include "framework/storage/saved_record.h"
#include "model/player/game_settings_model.h"

BOOST_DESCRIBE_STRUCT(SaveTimeData, (), (timeCounter, isX2Speed))

namespace {

constexpr float FAST_SPEED = 1.5f;
constexpr float TOP_SPEED = 2;
constexpr float COUNTDOWN_STEP = 1;  // real seconds
/// A speed-up lasts 1200 s at most. A stored one longer than a day is damaged: counting it down by
/// the second would take for ever, and far enough up would change nothing at all.
constexpr float LONGEST_STORED_SPEED_UP = 24 * 60 * 60;  // seconds

struct SpeedSignals {
  TypedSignal<float> onGameSpeedUp;
  TypedSignal<> onGameSpeedChange;
};

FloatVar& BaseSpeedSetting() { return GameSettingsModel::Instance().gameUnlockSpeedUp; }

// Only the upper end is tested: a zero or negative rest passes here, and `Load` clears it.
bool IsValid(const SaveTimeData& data) {
  return std::isfinite(data.timeCounter) && data.timeCounter <= LONGEST_STORED_SPEED_UP;
}

}  // namespace

TypedSignal<float>& TimeController::OnGameSpeedUp() { return PerRun<SpeedSignals>().onGameSpeedUp; }

TypedSignal<>& TimeController::OnGameSpeedChange() {
  return PerRun<SpeedSignals>().onGameSpeedChange;
}

void TimeController::OnEnable() {
  GameSignal::Battle().OnStartBattle.AddListener(this, &TimeController::StartSpeedUp);
  GameSignal::Battle().OnEndBattle.AddListener(this, &TimeController::StopSpeedUp);
  BaseSpeedSetting().onValueChange.AddListener(this, &TimeController::OnBaseGameSpeedChange);
}

void TimeController::OnDisable() {
  GameSignal::Battle().OnStartBattle.RemoveListeners(this);
  GameSignal::Battle().OnEndBattle.RemoveListeners(this);
  BaseSpeedSetting().onValueChange.RemoveListeners(this);
}

void TimeController::SetGameSpeed(float speed) {
  Instance().gameSpeed = speed;
  OnGameSpeedChange().Dispatch();
}

float TimeController::BaseGameSpeed() { return BaseSpeedSetting().Value(); }

float TimeController::GameSpeedUpValue() const {
  // A base of 1 gives 1.5, or 2 once doubled; a base of 1.5 gives 2 without the doubling.
  return _saveTimeData.isX2Speed || BaseGameSpeed() >= FAST_SPEED ? TOP_SPEED : FAST_SPEED;
}

float TimeController::DueSpeed() const {
  return TimeSpeedUpCounter() > 0 ? GameSpeedUpValue() : BaseGameSpeed();
}

void TimeController::Load() {
  const bool wasStored = LoadRecord(Key(), _saveTimeData, IsValid);
  // A spent record is cleared as a whole; a leftover `isX2Speed` would keep `GameSpeedUpValue` at
  // 2.
  if (!wasStored || TimeSpeedUpCounter() <= 0) _saveTimeData = {};
  SetGameSpeed(DueSpeed());
  OnGameSpeedUp().Dispatch(TimeSpeedUpCounter());
  if (!wasStored) Save();
  _isInitialized = true;
}

void TimeController::Save() const { SaveRecord(Key(), _saveTimeData); }

void TimeController::GameSpeedUp() {
  TimeController& controller = Instance();
  // Stopped first, so that `Grant` starts a fresh countdown if a battle is on. The doubling leaves
  // a running one alone.
  controller.StopSpeedUp();
  controller.Grant(false);
  OnGameSpeedUp().Dispatch(controller.timeSpeedUp);
}

void TimeController::IncreaseX2GameSpeed() { Instance().Grant(true); }

/// An ad's reward may come after its battle has ended; the time then waits for the next one.
void TimeController::Grant(bool isX2Speed) {
  _saveTimeData = {timeSpeedUp, isX2Speed};
  Save();
  SetGameSpeed(GameSpeedUpValue());
  if (!_speedUpCt && BattleController::Instance().isBattle) Resume();
}

void TimeController::Resume() {
  gameSpeed = DueSpeed();
  // Two countdowns at once would spend the time twice as fast.
  StopSpeedUp();
  if (TimeSpeedUpCounter() > 0) _speedUpCt = StartRoutine(CountDown());
}

Routine TimeController::CountDown() {
  // The counter is read anew after each wait, so a grant made meanwhile prolongs this same
  // routine: with 300 left it goes up to 1200, and the next step makes it 1199.
  while (TimeSpeedUpCounter() > 0) {
    co_await WaitRealSeconds(COUNTDOWN_STEP);
    _saveTimeData.timeCounter -= COUNTDOWN_STEP;
    // A rest of 0.5 steps to -0.5, which listeners get as 0.
    OnGameSpeedUp().Dispatch(std::max(TimeSpeedUpCounter(), 0.f));
    Save();
  }
  _saveTimeData = {};
  SetGameSpeed(BaseGameSpeed());
}
