/// The queue of records that wait to be sent. All of them go out as one batch every 15 seconds and
/// leave the queue only once the service has taken them. While the game is stopped they wait in the
/// data store instead, so they survive if it is killed.
#pragma once

#include <mutex>
#include <vector>

#include "quorix/sending/log_wrappers.h"
#include "quorix/utils/q_queue.h"
#include "quorix/utils/q_singleton.h"

namespace quorix {

class LogSendService : public QSingleton<LogSendService> {
 public:
  static constexpr const char* CACHED_REQUEST_LIST = "Request_Queue";

  LogSendService();

  /// Any thread. When the queue is full, the oldest envelope is dropped.
  void Enqueue(DataWrapper envelope);
  std::vector<DataWrapper> Waiting() const;
  /// Blocks, so never on the main thread.
  void FlushQueue();
  void SaveRequest();
  void LoadRequests();

 private:
  /// True when one of them had been saved meanwhile.
  bool RemoveSent(const std::vector<DataWrapper>& sent);

  QLimitQueue<DataWrapper> _waitingQueue;
  /// Held while envelopes move between the queue and the store, and never during a request.
  mutable std::mutex _moving;
};

}  // namespace quorix
