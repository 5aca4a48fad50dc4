/*
 * Measures play in clock seconds: a continue sets a new start, and a stop sends the time since the
 * last start as a session record in the background. Nothing is reported until Init has subscribed
 * both handlers.
 */
#include "quorix/facts/play_time_check_service.h"

#include "engine/core/per_run.h"
#include "quorix/logs/q_session_log.h"
#include "quorix/runtime/q_game_obj.h"
#include "quorix/sending/log_wrappers.h"

namespace quorix {

namespace {

constexpr const char* GAME_MODE = "USER_TOTAL_TIME";

struct PlayTime {
  const std::int64_t sessionStartTime = QTime::CurrentTimeSec();
  // Begins at the launch time, so the first stop has a start without any continue before it. It is
  // copied from the member above, which must stay declared first.
  std::int64_t startTime = sessionStartTime;
};

}  // namespace

void PlayTimeCheckService::Init() {
  PlayTime& play = PerRun<PlayTime>();
  QGameObj::OnGameContinue().Subscribe([&play] { play.startTime = QTime::CurrentTimeSec(); });
  QGameObj::OnGameStop().Subscribe([&play] {
    const std::chrono::seconds played(QTime::CurrentTimeSec() - play.startTime);
    SendInBackground(DataWrapper(QSessionLog(GAME_MODE, played, 0)));
  });
}

std::int64_t PlayTimeCheckService::SessionStartTime() {
  return PerRun<PlayTime>().sessionStartTime;
}

}  // namespace quorix
