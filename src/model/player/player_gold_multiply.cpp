/*
 * Keeps a timed and a permanent coin multiplier and runs the countdown of the timed one. `Unlock`
 * merges a bought pack into the record, restarts the countdown and saves. The countdown uses up
 * time only during battles, saving and raising the signal at each such step, and finally drops
 * `multiply` back to the permanent value.
 */
#include "model/player/player_gold_multiply.h"

#include <algorithm>
#include <cmath>

#include "framework/numbers/saturate.h"
#include "framework/scheduling/executors.h"
#include "framework/storage/saved_record.h"
#include "framework/text/duration_text.h"
#include "model/model_links.h"

namespace {

constexpr std::string_view KEY = "p_gold_multi";
constexpr float SAME_MULTIPLIER_TOLERANCE = 0.01f;
constexpr float COUNTDOWN_STEP = 1;  // seconds

struct UpdateSignal : TypedSignal<> {};

bool IsMultiplier(float value) { return std::isfinite(value) && value >= 1; }

bool IsValid(const PlayerGoldMultiply& gold) {
  // The time only has to be finite, since the last countdown step can leave it below 0.
  return IsMultiplier(gold.multiply) && IsMultiplier(gold.unlockForeverMultiply) &&
         std::isfinite(gold.timeUnlockLeft);
}

std::string Highlighted(float multiplier, std::string_view rest) {
  return fmt::format("<color=yellow>x{}</color> {}", multiplier, rest);
}

}  // namespace

TypedSignal<>& PlayerGoldMultiply::OnUpdateGoldMultiply() { return PerRun<UpdateSignal>(); }

std::unique_ptr<PlayerGoldMultiply> PlayerGoldMultiply::Create() {
  auto gold = std::make_unique<PlayerGoldMultiply>();
  if (LoadRecord(KEY, *gold, IsValid)) {
    gold->RunCt();
  } else {
    gold->Save();
  }
  return gold;
}

float PlayerGoldMultiply::CurrentGoldMultiply() const {
  return std::max(multiply, unlockForeverMultiply);
}

std::string PlayerGoldMultiply::GetCurrentMulti() const {
  if (unlockForeverMultiply >= multiply) return Highlighted(unlockForeverMultiply, "coins");
  if (timeUnlockLeft <= 0) return Highlighted(unlockForeverMultiply, "forever");
  return Highlighted(multiply, "in " + StringUtils::FormatMinute(SaturateTo<int>(timeUnlockLeft)));
}

void PlayerGoldMultiply::Unlock(const ShopPackRewardInfo& reward) {
  const float value = reward.goldMultiplyValue;
  const auto seconds = static_cast<float>(reward.goldMultiplyTime);
  if (seconds < 0) {
    // Kept also beneath a higher timed multiplier, which falls back to it when it ends.
    if (value <= unlockForeverMultiply) return;
    unlockForeverMultiply = value;
    // Keeps `multiply` from falling below the permanent value, so the next branch also turns away
    // timed packs that are weaker than the permanent one.
    multiply = std::max(multiply, value);
  } else if (value < multiply) {
    return;
  } else if (value - multiply < SAME_MULTIPLIER_TOLERANCE) {
    timeUnlockLeft += seconds;
  } else {
    multiply = value;
    timeUnlockLeft = seconds;
  }
  RunCt();
  Save();
}

void PlayerGoldMultiply::RunCt() {
  // The old countdown has to stop first, or two of them would take time off the same record.
  Executors::StopRoutine(_countdown);
  if (timeUnlockLeft > 0) _countdown = Executors::RunCoroutineWithReturn(CountDown());
}

void PlayerGoldMultiply::Save() const { SaveRecord(KEY, *this); }

Routine PlayerGoldMultiply::CountDown() {
  // The timed multiplier adds nothing over the permanent one, so its time is not counted down.
  if (multiply <= unlockForeverMultiply) co_return;

  const ModelLinks& links = ModelLinks::Current();
  while (timeUnlockLeft > 0) {
    co_await WaitSeconds(COUNTDOWN_STEP);
    if (!links.isBattle()) continue;
    // Time runs at the battle's speed: one step at speed 1.5 takes off 1.5 seconds.
    timeUnlockLeft -= COUNTDOWN_STEP * links.gameSpeed();
    // Comes before the save and the signal, so that both the stored record and the listeners get
    // the reduced value.
    if (timeUnlockLeft <= 0) multiply = unlockForeverMultiply;
    Save();
    OnUpdateGoldMultiply().Dispatch();
  }
}
