/// The result of a level. Sending it counts the play, and turns the result of a level that was
/// passed before into a replay.
#pragma once

#include "quorix/logs/base_quorix_log.h"
#include "quorix/utils/q_time.h"

namespace quorix {

enum class LevelStatus { Fail, Pass, ReplayPass, ReplayFail, Skip };

class QLevelLog : public BaseQuorixLog {
 public:
  QLevelLog(int currentLevel, std::string difficulty, LevelStatus status, TimeSpan duration,
            int wave);

  std::string Event() const override { return "q_sdk_level_data"; }
  void Send() override;
  void WriteFields(Json& object) const override;

  int currentLevel;
  std::string difficulty;
  LevelStatus status;
  int duration;  // seconds
  int wave;
  int failCount = 0;
  int playCount = 0;

 private:
  void NotePass(const std::string& levelId);
};

}  // namespace quorix
