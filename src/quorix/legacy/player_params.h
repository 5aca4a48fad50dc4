/// The player's facts as older games ask for them.
#pragma once

#include "quorix/facts/q_player_info_repo.h"

namespace quorix {

class PlayerParams : public QPlayerInfoRepo {
 public:
  static int InterstitialAdCount() { return Ad::AdCountOf(AdType::Interstitial); }
  static void SetInterstitialAdCount(int count) { Ad::SetAdCountOf(AdType::Interstitial, count); }
  static int RewardedAdCount() { return Ad::AdCountOf(AdType::Reward); }
  static void SetRewardedAdCount(int count) { Ad::SetAdCountOf(AdType::Reward, count); }
};

}  // namespace quorix
