/*
 * Allows a rating request once more than 24 hours, not just a change of date, have passed since
 * the last.
 */
#include "model/player/game_settings_model.h"

#include "framework/time/date_time.h"

bool GameSettingsModel::IsCanShowRateToDay() const {
  const auto lastShown = GameUtils::UnixTimeStampToDateTime(todayShownRate.Value());
  const LocalTime nextAllowed(lastShown.time_since_epoch() + std::chrono::days(1));
  return !userRated.Value() && LocalNow() > nextAllowed;
}
