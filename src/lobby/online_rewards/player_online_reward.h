/// The saved record of today's time in the game, and of the steps claimed for it.
#pragma once

#include <boost/describe/class.hpp>
#include <string_view>
#include <vector>

struct PlayerOnlineReward {
  static constexpr std::string_view PLAYER_ONLINE_REWARD = "p_o_r";

  int currentOnlineSecond = 0;
  /// Indexes of steps, in the order they were claimed.
  std::vector<int> claimedRewards;

  /// The first start of a day begins an empty one.
  static PlayerOnlineReward LoadOrCreate();

  void ClaimReward(int index);
  void IncreaseOnlineTime();
  void Save() const;
};
BOOST_DESCRIBE_STRUCT(PlayerOnlineReward, (), (currentOnlineSecond, claimedRewards))
