/*
 * Runs the air-drop side of a battle on one list of active buffs and one countdown. StartFight
 * launches CountDown, whose steps move the battle clock, age the active buffs and, when a crate is
 * due, send a random offer through OnStartFlyingAds. Chosen rows come back through AddBuffs as
 * indices and become active buffs, which other battle code then queries or uses up. An active buff
 * keeps its row's index, so the code looks up further details in buffInfos by position, which
 * holds only because Load checks every row's index.
 */
#include "battle/air_drops/air_drop_buff_stats_data.h"

#include <algorithm>

#include "battle/control/battle_controller.h"
#include "battle/speed/time_controller.h"
#include "framework/catalogues/content_codecs.h"
#include "framework/extensions/list_extensions.h"
#include "framework/scheduling/executors.h"
#include "model/player/player_model.h"
#include "platform/json/json_record.h"

BOOST_DESCRIBE_STRUCT(AirDropBuffInfo, (),
                      (buffIndex, buffType, buffTier, buffIcon, buffStatType, tierType,
                       baseSpawnCount, timeBuff, buffValue, appearCondition, stackAble,
                       needRealtimeUpdate))
BOOST_DESCRIBE_STRUCT(AirDropBuffStatsData, (),
                      (buffInfos, timeStartFlying, timeBwShowFlying, tier3BuffProbability))

namespace {

// With three offers in a crate this is 2; the last place is kept for the rare row.
constexpr int FREE_OFFERS = AirDropModel::BUFF_COUNT - 1;
constexpr float COUNTDOWN_STEP = 1;  // seconds

// One shared set, reached through PerRun, stands behind the four static accessors below, so
// senders and listeners meet on the same signals without needing the catalogue itself.
struct AirDropSignals {
  TypedSignal<const AirDropBuffs&> onReceive;
  TypedSignal<const PlayerAirDropBuffInfo&> onTimeUp;
  TypedSignal<const PlayerAirDropBuffInfo&> onRealtimeUpdate;
  TypedSignal<const AirDropBuffs&> onStartFlying;
};

// Applies to first-tier rows only. The row's tier must be unlocked for the player, buffs that wait
// for the next unit are never free, and the boss dungeon also drops the rows that ask to be
// ignored there.
bool CanBeFree(const AirDropBuffInfo& row) {
  const bool isDungeon = BattleController::Instance().ModeType() == GameModeType::BossDungeon;
  return PlayerModel::PlayerAgeInfo().IsUnlocked(row.tierType) &&
         row.buffType != AirDropBuffType::NextUnit && !(isDungeon && row.IgnoreInBossMode());
}

AirDropBuffs Candidates(const AirDropBuffs& rows, AirDropBuffTier tier) {
  AirDropBuffs candidates;
  std::ranges::copy_if(rows, std::back_inserter(candidates), [tier](const AirDropBuffInfo& row) {
    // appearCondition is the battle time, in game-speed seconds, from which a row may be offered:
    // a row with 60 is left out at 59 and eligible at 60.
    return row.buffTier == tier && row.appearCondition <= AirDropModel::Current().totalBattleTime &&
           (tier != AirDropBuffTier::Tier1 || CanBeFree(row));
  });
  return candidates;
}

void CheckRow(const AirDropBuffInfo& row, int index, const CatalogueFile& place) {
  // AgeBuffs, GetBuffNextUnit and GetBuffForTierUnit index buffInfos with a buff's buffIndex and
  // no range check, so a row out of place would give them another row's data.
  place.Require(row.buffIndex == index, "buffIndex", "must be the row's place in the list");
  place.Require(static_cast<bool>(row.buffIcon), "buffIcon", "is missing");
  place.Require(row.buffValue >= 0, "buffValue", "must not be negative");
  // Stacks add up, which would raise the share of a hit that is taken.
  place.Require(row.buffType != AirDropBuffType::ReduceDamage || !row.stackAble, "stackAble",
                "damage reduction does not stack");
}

}  // namespace

TypedSignal<const AirDropBuffs&>& AirDropBuffStatsData::OnReceiveAirDropBuffs() {
  return PerRun<AirDropSignals>().onReceive;
}

TypedSignal<const PlayerAirDropBuffInfo&>& AirDropBuffStatsData::OnTimeUpBuff() {
  return PerRun<AirDropSignals>().onTimeUp;
}

TypedSignal<const PlayerAirDropBuffInfo&>& AirDropBuffStatsData::OnRealtimeUpdateBuff() {
  return PerRun<AirDropSignals>().onRealtimeUpdate;
}

TypedSignal<const AirDropBuffs&>& AirDropBuffStatsData::OnStartFlyingAds() {
  return PerRun<AirDropSignals>().onStartFlying;
}

void AirDropBuffStatsData::StartFight() {
  // Ends an earlier countdown first; two running at once would age buffs and launch crates twice
  // as fast.
  StopFight();
  _airDropBuffCt = Executors::RunCoroutineWithReturn(CountDown());
}

void AirDropBuffStatsData::StopFight() {
  _playerBuffInfos.clear();
  Executors::StopRoutine(_airDropBuffCt);
}

Routine AirDropBuffStatsData::CountDown() {
  // Resets the clock and the battle-wide factors before the first step, so nothing from the
  // previous battle counts in this one.
  AirDropModel::Restore();
  _timeToNextFlyingAd = timeStartFlying;
  while (true) {
    co_await WaitSeconds(COUNTDOWN_STEP);
    // One step counts for more at a higher game speed: at speed 2 it is 2 seconds, so a wait of 20
    // seconds takes ten steps.
    const float seconds = COUNTDOWN_STEP * TimeController::GameSpeed();
    // The clock moves before LaunchCrate, because Candidates compares it with each row's
    // appearCondition.
    AirDropModel::Current().totalBattleTime += seconds;
    _timeToNextFlyingAd -= seconds;
    AgeBuffs(seconds);
    if (_timeToNextFlyingAd > 0) continue;
    LaunchCrate();
    // Set afresh, not added to, so an overshoot is dropped. At speed 1.5 a wait of 20 ends after
    // 14 steps, at 21 seconds, and the next wait is again the full time.
    _timeToNextFlyingAd = timeBwShowFlying;
  }
}

void AirDropBuffStatsData::AgeBuffs(float seconds) {
  // Runs from the back, since erasing an entry shifts only those behind it, which have been aged
  // already.
  for (auto index = std::ssize(_playerBuffInfos) - 1; index >= 0; --index) {
    PlayerAirDropBuffInfo& buff = _playerBuffInfos.at(index);
    buff.timeUntilDisappear -= seconds;
    // A forever buff keeps counting down below zero, but the flag keeps it in the list and it is
    // made active again at each step.
    if (buff.timeUntilDisappear <= 0 && !buff.isForeverTime) {
      buff.Restore();
      Remove(_playerBuffInfos.begin() + index);
    } else {
      buff.Active();
      if (buffInfos[buff.buffIndex].needRealtimeUpdate) OnRealtimeUpdateBuff().Dispatch(buff);
    }
  }
}

void AirDropBuffStatsData::LaunchCrate() const {
  const AirDropBuffs offer = GetRandomBuffs();
  // Without an offer no crate flies, and CountDown still waits the full interval before the next
  // try.
  if (!offer.empty()) OnStartFlyingAds().Dispatch(offer);
}

AirDropBuffs AirDropBuffStatsData::GetRandomBuffs() const {
  AirDropBuffs common = Candidates(buffInfos, AirDropBuffTier::Tier1);
  // The tier is drawn before its rows are known. If that tier has no eligible row the offer is
  // empty; the other tier is not tried instead. A probability of 0.3 picks the third tier about
  // three times in ten.
  const bool isTier3 = Random::Value() < tier3BuffProbability;
  const AirDropBuffs rare =
      Candidates(buffInfos, isTier3 ? AirDropBuffTier::Tier3 : AirDropBuffTier::Tier2);
  if (common.size() < FREE_OFFERS || rare.empty()) return {};
  GameExtension::Shuffle(common);
  AirDropBuffs offer = GameExtension::GetRandomListWithoutDuplicate(common, FREE_OFFERS);
  offer.push_back(GameExtension::GetRandom(rare));
  return offer;
}

void AirDropBuffStatsData::AddBuffs(const std::vector<int>& buffIndices) {
  if (!BattleController::IsFighting()) return;
  AirDropBuffs claimed;
  // All rows are looked up before any is claimed, so an index out of range throws here and leaves
  // the active buffs unchanged.
  for (const int index : buffIndices) claimed.push_back(buffInfos.at(index));
  for (const AirDropBuffInfo& row : claimed) Claim(row);
  OnReceiveAirDropBuffs().Dispatch(claimed);
}

void AirDropBuffStatsData::Claim(const AirDropBuffInfo& row) {
  const auto active =
      std::ranges::find(_playerBuffInfos, row.buffIndex, &PlayerAirDropBuffInfo::buffIndex);
  // A buff that is already active gets the row as a stack, so the list holds at most one entry per
  // row. An index given twice in one call claims first and stacks second.
  if (active != _playerBuffInfos.end()) return active->AddStack(row);
  _playerBuffInfos.push_back(PlayerAirDropBuffInfo::FromRow(row));
  _playerBuffInfos.back().Active();
}

AirDropBuffs AirDropBuffStatsData::GetBuffNextUnit() {
  const auto isNextUnit = [](const PlayerAirDropBuffInfo& buff) {
    return buff.buffType == AirDropBuffType::NextUnit;
  };
  AirDropBuffs rows;
  for (const PlayerAirDropBuffInfo& buff : _playerBuffInfos | std::views::reverse) {
    if (isNextUnit(buff)) rows.push_back(buffInfos[buff.buffIndex]);
  }
  // Taken out directly and not through Remove, so OnTimeUpBuff is not sent for these buffs.
  std::erase_if(_playerBuffInfos, isNextUnit);
  return rows;
}

float AirDropBuffStatsData::GetBuffForTierUnit(TierType tier, CharacterStatType stat) const {
  float bonus = 0;
  for (const PlayerAirDropBuffInfo& buff : _playerBuffInfos) {
    const AirDropBuffInfo& row = buffInfos[buff.buffIndex];
    const bool coversTier = row.buffType == AirDropBuffType::BuffAllUnit ||
                            (row.buffType == AirDropBuffType::BuffTier && row.tierType == tier);
    // The row decides whether the buff applies, while the amount comes from the active buff.
    // Matching buffs add up: 0.2 and 0.3 give 0.5, and none gives 0.
    if (coversTier && row.buffStatType == stat) bonus += buff.buffValue;
  }
  return bonus;
}

bool AirDropBuffStatsData::Has(AirDropBuffType type) const {
  return std::ranges::count(_playerBuffInfos, type, &PlayerAirDropBuffInfo::buffType) > 0;
}

void AirDropBuffStatsData::UseBuff(AirDropBuffType type) {
  Remove(std::ranges::find(_playerBuffInfos, type, &PlayerAirDropBuffInfo::buffType));
}

void AirDropBuffStatsData::UseBuff(const AirDropBuffInfo& row) {
  Remove(std::ranges::find(_playerBuffInfos, row.buffIndex, &PlayerAirDropBuffInfo::buffIndex));
}

/// Ignores the end of the list.
void AirDropBuffStatsData::Remove(std::vector<PlayerAirDropBuffInfo>::const_iterator buff) {
  if (buff == _playerBuffInfos.end()) return;
  // A copy, since a listener may change the list.
  const PlayerAirDropBuffInfo gone = *buff;
  OnTimeUpBuff().Dispatch(gone);
  // Looks the buff up again by its index, because a listener that changed the list may have made
  // the iterator invalid.
  std::erase_if(_playerBuffInfos,
                [&](const auto& held) { return held.buffIndex == gone.buffIndex; });
}

void AirDropBuffStatsData::Load(const CatalogueFile& file) {
  file.Read(*this);
  // At 0 or less CountDown would find a crate due at every step.
  file.Require(timeBwShowFlying > 0, "timeBwShowFlying", "must be above 0");
  for (int index = 0; index < std::ssize(buffInfos); ++index) {
    CheckRow(buffInfos[index], index, file.In("buffInfos", index));
  }
}
