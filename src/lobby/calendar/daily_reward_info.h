/// The rewards of the login calendar as its catalogue lists them. Each carries its claimed flag
/// through the run.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/drawing/sprite.h"
#include "model/stones/stone_types.h"

enum class DailyRewardType { Gem, RandomStone };
BOOST_DESCRIBE_ENUM(DailyRewardType, Gem, RandomStone)

struct DailyRewardInfo {
  /// Only a note: a day always pays gems, and a login count always stones.
  DailyRewardType type = DailyRewardType::Gem;
  StoneRarityType rarityType = StoneRarityType::Common;
  Sprite rewardIcon;
  int rewardCount = 0;
  bool isRewarded = false;
};
BOOST_DESCRIBE_STRUCT(DailyRewardInfo, (), (type, rarityType, rewardIcon, rewardCount))

struct WeeklyRewardData {
  std::vector<DailyRewardInfo> dailyRewards;
};
BOOST_DESCRIBE_STRUCT(WeeklyRewardData, (), (dailyRewards))

struct DailyLoginTimesInfo {
  int loginTimes = 0;  // login days needed
  DailyRewardInfo rewardInfo;
};
BOOST_DESCRIBE_STRUCT(DailyLoginTimesInfo, (), (loginTimes, rewardInfo))
