#include "quorix/logs/q_level_log.h"

#include "quorix/data/q_data_pool.h"
#include "quorix/facts/q_player_info_repo.h"
#include "quorix/logs/convert_contract_resolver.h"

namespace quorix {

BOOST_DESCRIBE_ENUM(LevelStatus, Fail, Pass, ReplayPass, ReplayFail, Skip)
BOOST_DESCRIBE_STRUCT(QLevelLog, (),
                      (currentLevel, difficulty, status, duration, wave, failCount, playCount))

QLevelLog::QLevelLog(int currentLevel, std::string difficulty, LevelStatus status,
                     TimeSpan duration, int wave)
    : BaseQuorixLog("QLevelLog"),
      currentLevel(std::max(currentLevel, 0)),
      difficulty(std::move(difficulty)),
      status(status),
      duration(QTime::WholeSeconds(duration)),
      wave(wave) {}

void QLevelLog::Send() {
  const std::string levelId = fmt::format("{}_Difficulty_{}", currentLevel, difficulty);
  NotePass(levelId);
  level = QPlayerInfoRepo::MaxPassedLevel();
  const bool hasFailed = status == LevelStatus::Fail || status == LevelStatus::ReplayFail;
  failCount = QDataPool::Instance().AddToCount("Fail_Count_Level_" + levelId, hasFailed ? 1 : 0);
  playCount = QDataPool::Instance().AddToCount("Play_Count_Level_" + levelId, 1);
  BaseQuorixLog::Send();
}

void QLevelLog::NotePass(const std::string& levelId) {
  const auto note = [this](bool wasPassed, std::int64_t firstPass) -> std::optional<std::int64_t> {
    if (wasPassed) {
      if (status == LevelStatus::Fail) status = LevelStatus::ReplayFail;
      if (status == LevelStatus::Pass) status = LevelStatus::ReplayPass;
      return firstPass;
    }
    if (status != LevelStatus::Pass) return std::nullopt;
    QPlayerInfoRepo::SetMaxPassedLevel(currentLevel);
    return QTime::CurrentTimeSec();
  };
  QDataPool::Instance().Compute<std::int64_t>("HasPassedLevel_" + levelId, note);
}

void QLevelLog::WriteFields(Json& object) const {
  BaseQuorixLog::WriteFields(object);
  ConvertContractResolver({.sortKeys = {"currentLevel", "difficulty", "status"}})
      .Write(*this, object);
}

}  // namespace quorix
