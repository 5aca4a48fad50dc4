/*
 * Runs the login cycle: it loads the stored one or starts another, counts the day, and hands out
 * each reward once. The public queries and claims go through the parameterless Load, so the save
 * is read before any state is used. Claimed flags live in the catalogue's own reward entries, and
 * Save and ResumeCycle turn them into flat lists and back. The other Load reads and checks the
 * catalogue itself, and has to come first, since the flags are written into its entries.
 */
#include "lobby/calendar/daily_reward_data.h"

#include <algorithm>

#include "framework/storage/saved_record.h"
#include "framework/time/game_time.h"
#include "model/player/purse.h"
#include "model/stones/stone_data.h"
#include "services/analytics/firebase_utils.h"

namespace {

constexpr std::int64_t SECONDS_PER_CYCLE_DAY = 86401;

// A type of its own, so that PerRun keeps this signal apart from others that carry no arguments.
struct UpdateSignal : TypedSignal<> {};

// Both lists hold claimed flags, `loginTimes` too, in the order of DayRewards and
// LoginCountRewards.
struct DailyRewardSaveData {
  int loginCount = 0;
  std::int64_t timeEndEvent = 0;
  std::vector<bool> dailyRewards;
  std::vector<bool> loginTimes;
};
BOOST_DESCRIBE_STRUCT(DailyRewardSaveData, (), (loginCount, timeEndEvent, dailyRewards, loginTimes))

/// A cycle begins anew after its seventh login day, so it never counts more.
bool IsValid(const DailyRewardSaveData& saved) {
  return saved.loginCount >= 1 && saved.loginCount <= DailyRewardData::DAYS_PER_WEEK;
}

std::vector<bool> FlagsOf(const std::vector<DailyRewardInfo*>& rewards) {
  std::vector<bool> flags;
  for (const DailyRewardInfo* reward : rewards) flags.push_back(reward->isRewarded);
  return flags;
}

/// Rewards beyond the end of `flags` are unclaimed.
void SetFlags(const std::vector<DailyRewardInfo*>& rewards, const std::vector<bool>& flags) {
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    rewards[i]->isRewarded = i < flags.size() && flags[i];
  }
}

void CheckReward(const DailyRewardInfo& reward, const CatalogueFile& place) {
  // ClaimLoginTimeReward would return an empty list for a count of zero, which its caller takes
  // for a reward that could not be claimed.
  place.Require(reward.rewardCount > 0, "rewardCount", "must be positive");
  place.Require(static_cast<bool>(reward.rewardIcon), "rewardIcon", "is missing");
}

void CheckWeek(const WeeklyRewardData& week, const CatalogueFile& place) {
  // Seven exactly, because a day's number is worked out as week * 7 + day.
  place.Require(week.dailyRewards.size() == DailyRewardData::DAYS_PER_WEEK, "dailyRewards",
                "expected seven");
  for (std::size_t day = 0; day < week.dailyRewards.size(); ++day) {
    CheckReward(week.dailyRewards[day], place.In("dailyRewards", day));
  }
}

void CheckLoginCount(const DailyLoginTimesInfo& info, const StoneData& stones,
                     const CatalogueFile& place) {
  // The login count stays between 1 and 7, so a higher threshold could never be met.
  place.Require(info.loginTimes >= 1 && info.loginTimes <= DailyRewardData::DAYS_PER_WEEK,
                "loginTimes", "must be from 1 to 7");
  const CatalogueFile reward = place.In("rewardInfo");
  CheckReward(info.rewardInfo, reward);
  // The claim draws stones of this rarity, so at least one must exist.
  reward.Require(
      std::ranges::count(stones.stoneItems, info.rewardInfo.rarityType, &StoneItem::rarityType) > 0,
      "rarityType", "no stone has this rarity");
}

}  // namespace

TypedSignal<>& DailyRewardData::OnDailyRewardUpdate() { return PerRun<UpdateSignal>(); }

const std::vector<WeeklyRewardData>& DailyRewardData::WeeklyRewardInfos() {
  Load();
  return weeklyRewards;
}

const std::vector<DailyLoginTimesInfo>& DailyRewardData::LoginTimesInfos() {
  Load();
  return loginTimes;
}

const DailyRewardInfo& DailyRewardData::GetDailyRewardInfo(int week, int day) {
  return WeeklyRewardInfos().at(week).dailyRewards.at(day);
}

int DailyRewardData::LoginTime() {
  Load();
  return _loginTime;
}

int DailyRewardData::GetWeekIndex() {
  return std::min(LoginTime() / DAYS_PER_WEEK, static_cast<int>(weeklyRewards.size()) - 1);
}

bool DailyRewardData::IsCanRewardInDay(int week, int day) {
  // `day` counts from 0: after three login days, days 0, 1 and 2 of the first week are open. A day
  // not yet reached returns false before the lookup, whose at() throws on a bad index.
  return week * DAYS_PER_WEEK + day < LoginTime() && !GetDailyRewardInfo(week, day).isRewarded;
}

bool DailyRewardData::IsCanRewardLoginTimes(int index) {
  const DailyLoginTimesInfo& info = GetLoginTimeInfo(index);
  return LoginTime() >= info.loginTimes && !info.rewardInfo.isRewarded;
}

bool DailyRewardData::IsHasReward() {
  for (int week = 0; week < std::ssize(weeklyRewards); ++week) {
    for (int day = 0; day < DAYS_PER_WEEK; ++day) {
      if (IsCanRewardInDay(week, day)) return true;
    }
  }
  for (int index = 0; index < std::ssize(loginTimes); ++index) {
    if (IsCanRewardLoginTimes(index)) return true;
  }
  return false;
}

void DailyRewardData::ClaimReward(int week, int day) {
  if (!IsCanRewardInDay(week, day)) return;

  // Plain indexing will do, because the check above has already passed these indices through at().
  DailyRewardInfo& reward = weeklyRewards[week].dailyRewards[day];
  reward.isRewarded = true;
  // The flag is stored before the gems are added, so an interruption between the two can't lead to
  // a second payment.
  Save();
  Purse::Gems().Add(KRNumber(reward.rewardCount));

  OnDailyRewardUpdate().Dispatch();
  FirebaseUtils::LogEarnVirtualCurrency(PlayerCurrencyType::Gem, reward.rewardCount);
}

std::vector<StoneDropItem> DailyRewardData::ClaimLoginTimeReward(int index) {
  if (!IsCanRewardLoginTimes(index)) return {};

  // As with the gems, the claim is stored before the stones are drawn.
  DailyRewardInfo& reward = loginTimes[index].rewardInfo;
  reward.isRewarded = true;
  Save();
  std::vector<StoneDropItem> drops;
  // Each stone is a separate draw with its own entry, so a count of 3 gives three entries and may
  // name the same stone twice.
  for (int i = 0; i < reward.rewardCount; ++i) {
    drops.emplace_back(stoneData->Gacha(reward.rarityType), 1).Claim();
  }

  OnDailyRewardUpdate().Dispatch();
  return drops;
}

void DailyRewardData::Load() {
  // The flag is set before the work starts, because ResetCycle and Save call Load themselves and
  // would otherwise recurse without end. Listeners that query the calendar during the dispatch
  // also return from here.
  if (std::exchange(_isInitialized, true)) return;

  if (!ResumeCycle()) {
    ResetCycle();
  } else if (TimeUtils::GameTime().isFirstSessionInDay) {
    CountLoginDay();
  }
  OnDailyRewardUpdate().Dispatch();
}

bool DailyRewardData::ResumeCycle() {
  DailyRewardSaveData saved;
  if (!LoadRecord(Key(), saved, IsValid)) return false;
  // A cycle still runs in the very second of its end.
  if (saved.timeEndEvent < TimeUtils::GameTime().CurrentTime()) return false;

  _loginTime = saved.loginCount;
  _timeToEnd = saved.timeEndEvent;
  SetFlags(DayRewards(), saved.dailyRewards);
  SetFlags(LoginCountRewards(), saved.loginTimes);
  return true;
}

void DailyRewardData::CountLoginDay() {
  // The day after the seventh is day 1 of a new cycle, and rewards left unclaimed in the old one
  // lock again.
  if (_loginTime >= DAYS_PER_WEEK) return ResetCycle();
  ++_loginTime;
  Save();
}

void DailyRewardData::ResetCycle() {
  // When this is the first call of a run, the save must be read now. A later Load would count the
  // day again on top of the new cycle.
  Load();
  _loginTime = 1;
  _timeToEnd = TimeUtils::GameTime().CurrentTime() + dailyRewardCount * SECONDS_PER_CYCLE_DAY;
  // An empty list marks every reward as unclaimed.
  SetFlags(DayRewards(), {});
  SetFlags(LoginCountRewards(), {});
  Save();
}

void DailyRewardData::Save() {
  // Without this, saving first in a run would overwrite the stored cycle with the initial zeros.
  Load();
  SaveRecord(Key(), DailyRewardSaveData{_loginTime, _timeToEnd, FlagsOf(DayRewards()),
                                        FlagsOf(LoginCountRewards())});
}

// Week by week, so the flag of week 1, day 2 has index 1 * 7 + 2 = 9. Reordering the catalogue
// would give stored flags to other rewards. The pointers lead into the vectors and hold only while
// those keep their elements in place.
std::vector<DailyRewardInfo*> DailyRewardData::DayRewards() {
  std::vector<DailyRewardInfo*> rewards;
  for (WeeklyRewardData& week : weeklyRewards) {
    for (DailyRewardInfo& reward : week.dailyRewards) rewards.push_back(&reward);
  }
  return rewards;
}

std::vector<DailyRewardInfo*> DailyRewardData::LoginCountRewards() {
  std::vector<DailyRewardInfo*> rewards;
  for (DailyLoginTimesInfo& info : loginTimes) rewards.push_back(&info.rewardInfo);
  return rewards;
}

void DailyRewardData::Load(const CatalogueFile& file) {
  file.Read(*this);
  // Set before the checks, since CheckLoginCount looks through the stones.
  stoneData = StoneData::GetInstance();

  // With zero, a cycle would end at the moment it began.
  file.Require(dailyRewardCount > 0, "dailyRewardCount", "must be positive");
  // Without a week, GetWeekIndex would return -1.
  file.Require(!weeklyRewards.empty(), "weeklyRewards", "expected at least one");
  for (std::size_t week = 0; week < weeklyRewards.size(); ++week) {
    CheckWeek(weeklyRewards[week], file.In("weeklyRewards", week));
  }
  for (std::size_t index = 0; index < loginTimes.size(); ++index) {
    CheckLoginCount(loginTimes[index], *stoneData, file.In("loginTimes", index));
  }
}
