/// What a pack of the shop gives.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

struct ShopPackRewardInfo {
  bool isHasGem = false;
  int gemReward = 0;
  bool isHasCoin = false;  // the pack is a coin multiplier
  std::string goldDescription;
  float goldMultiplyValue = 0;
  int goldMultiplyTime = 0;  // seconds of battle time; negative for a permanent multiplier
};
BOOST_DESCRIBE_STRUCT(ShopPackRewardInfo, (),
                      (isHasGem, gemReward, isHasCoin, goldDescription, goldMultiplyValue,
                       goldMultiplyTime))
