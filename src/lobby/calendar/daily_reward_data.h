/// The login calendar. A cycle counts the days on which the game is started: each unlocks its gems,
/// and enough of them unlock stones. It begins anew after its seventh day, or when its time is up.
/// Whichever operation comes first in a run reads the save.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/typed_signal.h"
#include "framework/catalogues/data_holder.h"
#include "lobby/calendar/daily_reward_info.h"
#include "model/stones/drop_item.h"

class StoneData;

class DailyRewardData : public ScriptableResourcesSingleton<DailyRewardData> {
 public:
  static constexpr int DAYS_PER_WEEK = 7;

  /// The days after which a cycle expires, however few of them were login days.
  int dailyRewardCount = 14;
  std::vector<WeeklyRewardData> weeklyRewards;
  std::vector<DailyLoginTimesInfo> loginTimes;
  Ref<StoneData> stoneData;

  /// Raised when the save has been read, and after every claim.
  static TypedSignal<>& OnDailyRewardUpdate();
  static std::string_view Key() { return "LoginEvent"; }

  const std::vector<WeeklyRewardData>& WeeklyRewardInfos();
  const std::vector<DailyLoginTimesInfo>& LoginTimesInfos();
  const DailyRewardInfo& GetDailyRewardInfo(int week, int day);
  const DailyLoginTimesInfo& GetLoginTimeInfo(int index) { return LoginTimesInfos().at(index); }
  /// The login days of this cycle, from 1.
  int LoginTime();
  int GetWeekIndex();

  bool IsCanRewardInDay(int week, int day);
  bool IsCanRewardLoginTimes(int index);
  bool IsHasReward();

  void ClaimReward(int week, int day);
  /// The stones that the player now has; none when the reward cannot be claimed.
  std::vector<StoneDropItem> ClaimLoginTimeReward(int index);

  /// Reads the save and counts today, once in a run.
  void Load();
  void ResetCycle();
  void Save();

  void Load(const CatalogueFile& file) override;

 private:
  /// False when no cycle is stored that still runs.
  bool ResumeCycle();
  void CountLoginDay();
  /// The rewards in the order of the save's two lists of flags.
  std::vector<DailyRewardInfo*> DayRewards();
  std::vector<DailyRewardInfo*> LoginCountRewards();

  int _loginTime = 0;
  std::int64_t _timeToEnd = 0;  // Unix seconds
  bool _isInitialized = false;
};
BOOST_DESCRIBE_STRUCT(DailyRewardData, (), (dailyRewardCount, weeklyRewards, loginTimes))
