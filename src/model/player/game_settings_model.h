/// The player's settings and one-time answers, each stored as it is set.
#pragma once

#include "framework/singletons/singleton.h"
#include "framework/storage/setting_var.h"

class GameSettingsModel : public Singleton<GameSettingsModel> {
 public:
  /// Far above any that the shop sells.
  static constexpr float MOST_SPEED = 10;

  BooleanVar isSoundOn{"sound_key", true};
  BooleanVar isVibrateOn{"s_c_key", true};
  /// The base battle speed bought in the shop: 1, 1.5 or 2.
  FloatVar gameUnlockSpeedUp{"e_s_up", 1,
                             [](float speed) { return speed > 0 && speed <= MOST_SPEED; }};
  /// When the request for a rating was last shown, as `DateTimeToTimeStamp(LocalNow())`.
  LongVar todayShownRate{"rate_today", 0};
  BooleanVar userRated{"user_rated", false};
  BooleanVar userAcceptNotification{"user_accept_notification", false};

  /// The player has not rated, and was last asked more than a day ago.
  bool IsCanShowRateToDay() const;
};
