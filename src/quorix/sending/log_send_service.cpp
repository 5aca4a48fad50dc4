/*
 * Holds envelopes in memory while the game runs and moves them to the data store when it stops. A
 * repeating action posts a copy of the whole queue as one batch and removes those envelopes after
 * the post succeeds. A stop can move them to the store during the request, so the removal looks in
 * both places, under the lock that guards the moves.
 */
#include "quorix/sending/log_send_service.h"

#include "quorix/actions/end_actions.h"
#include "quorix/data/q_data_pool.h"
#include "quorix/runtime/q_game_obj.h"
#include "quorix/sending/purchase_tokens.h"

namespace quorix {

namespace {

// Enqueue drops the oldest only above this count, so 101 can wait; EnqueueAll in LoadRequests can
// exceed even that.
constexpr std::size_t QUEUE_LIMIT = 100;
constexpr std::chrono::seconds FLUSH_PERIOD(15);

using Envelopes = std::vector<DataWrapper>;

Envelopes SavedEnvelopes() {
  Envelopes saved =
      QDataPool::Instance().GetOrDefault(LogSendService::CACHED_REQUEST_LIST, Envelopes());
  // Plain tokens let RemoveSent match these with what was sent, as equality compares the data
  // text.
  for (DataWrapper& envelope : saved) UnsealToken(envelope);
  return saved;
}

void SaveEnvelopes(Envelopes envelopes) {
  for (DataWrapper& envelope : envelopes) SealToken(envelope);
  QDataPool::Instance().Save(LogSendService::CACHED_REQUEST_LIST, envelopes);
}

}  // namespace

LogSendService::LogSendService() : _waitingQueue(QUEUE_LIMIT) {
  LoadRequests();
  QGameObj::OnGameStop().Subscribe([this] { SaveRequest(); });
  QGameObj::OnQuitWhileStopped().Subscribe([this] { SaveRequest(); });
  QGameObj::OnGameContinue().Subscribe([this] { LoadRequests(); });
  std::make_shared<RepeatAction>([this] { FlushQueue(); }, FLUSH_PERIOD)->Schedule();
}

void LogSendService::Enqueue(DataWrapper envelope) {
  const std::lock_guard lock(_moving);
  _waitingQueue.Enqueue(std::move(envelope));
}

Envelopes LogSendService::Waiting() const {
  const std::lock_guard lock(_moving);
  return _waitingQueue.ToList();
}

void LogSendService::FlushQueue() {
  const Envelopes sent = Waiting();
  // All envelopes share one address, so the first speaks for the batch.
  if (sent.empty() || sent.front().URL().empty()) return;
  try {
    BatchWrapper(sent).Send();
  } catch (const std::runtime_error&) {
    return;  // they go out with the next flush
  }
  // The stop has written its file already, and the next run would send them again from there.
  if (RemoveSent(sent)) QDataPool::Instance().SaveData();
}

void LogSendService::SaveRequest() {
  const std::lock_guard lock(_moving);
  // Starting from the stored list lets a quit after a stop add to what the stop saved.
  Envelopes saved = SavedEnvelopes();
  for (DataWrapper& envelope : _waitingQueue.Clear()) saved.push_back(std::move(envelope));
  SaveEnvelopes(std::move(saved));
}

void LogSendService::LoadRequests() {
  const std::lock_guard lock(_moving);
  // Saved envelopes go back ahead of those made during the stop, which keeps the oldest in front.
  const Envelopes madeWhileStopped = _waitingQueue.Clear();
  _waitingQueue.EnqueueAll(SavedEnvelopes());
  _waitingQueue.EnqueueAll(madeWhileStopped);
  QDataPool::Instance().Delete(CACHED_REQUEST_LIST);
}

bool LogSendService::RemoveSent(const Envelopes& sent) {
  const std::lock_guard lock(_moving);
  QQueue<DataWrapper> saved;
  saved.EnqueueAll(SavedEnvelopes());
  bool wasSaved = false;
  for (const DataWrapper& envelope : sent) {
    // Each sent envelope takes out at most one equal item, so a duplicate queued during the
    // request stays for the next flush.
    if (saved.Remove(envelope)) {
      wasSaved = true;
    } else {
      _waitingQueue.Remove(envelope);
    }
  }
  if (wasSaved) SaveEnvelopes(saved.Clear());
  return wasSaved;
}

}  // namespace quorix
