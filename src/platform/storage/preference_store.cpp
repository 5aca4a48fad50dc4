/*
 * Answers reads from a map in memory and leaves writing to one disk thread. Changes gather per
 * frame, and a commit merges them into the batch for that thread and numbers it. The thread then
 * raises the attempted and saved numbers to match; attempted above saved means that the last write
 * failed. One mutex guards the maps and numbers, and one condition variable wakes both sides.
 */
#include "platform/storage/preference_store.h"

#include <chrono>

#include "platform/log.h"

namespace {

constexpr std::chrono::milliseconds RETRY_DELAY(500);

}  // namespace

// The thread is the last member, so all that it uses exists before it starts.
PreferenceStore::PreferenceStore(const std::filesystem::path& dataDir)
    : _folder(dataDir),
      _file(dataDir / "prefs.db"),
      _values(_file.ReadAll()),
      _diskThread(&PreferenceStore::RunDiskThread, this) {}

PreferenceStore::~PreferenceStore() {
  std::unique_lock lock(_mutex);
  WaitForDisk(lock);
  _stopping = true;
  _changed.notify_all();
  // The disk thread needs the mutex to see that it must stop, so joining with the lock held would
  // never end.
  lock.unlock();
  _diskThread.join();
}

std::optional<std::string> PreferenceStore::Get(std::string_view key) const {
  const std::lock_guard lock(_mutex);
  const auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  return found->second;
}

bool PreferenceStore::Has(std::string_view key) const {
  const std::lock_guard lock(_mutex);
  return _values.contains(key);
}

std::vector<std::string> PreferenceStore::Keys() const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> keys;
  for (const auto& [key, value] : _values) keys.push_back(key);
  return keys;
}

void PreferenceStore::Set(std::string_view key, std::string_view value) {
  const std::lock_guard lock(_mutex);
  const auto found = _values.find(key);
  if (found != _values.end() && found->second == value) return;
  _values[std::string(key)] = value;
  _frameChanges[std::string(key)] = value;
}

void PreferenceStore::Delete(std::string_view key) {
  const std::lock_guard lock(_mutex);
  if (_values.erase(std::string(key)) > 0) _frameChanges[std::string(key)] = std::nullopt;
}

void PreferenceStore::Commit() {
  std::unique_lock lock(_mutex);
  const bool awaited = !_frameActions.empty();
  HandOver();
  if (awaited) WaitForDisk(lock);
  CallWaiters(lock);
}

bool PreferenceStore::Flush() {
  std::unique_lock lock(_mutex);
  HandOver();
  const bool saved = WaitForDisk(lock);
  CallWaiters(lock);
  return saved;
}

void PreferenceStore::WhenSaved(std::function<void()> action) {
  const std::lock_guard lock(_mutex);
  _frameActions.push_back(std::move(action));
}

void PreferenceStore::HandOver() {
  if (!_frameChanges.empty()) {
    _frameChanges.merge(_committedChanges);  // where both have a key, the newer value stays
    // With a=1, b=2 in the batch and b=3 in the frame, the merge gives a=1, b=3. The swap makes
    // that the batch, and the clear drops the old b=2.
    _committedChanges.swap(_frameChanges);
    _frameChanges.clear();
    ++_committed;
    _changed.notify_all();
  }
  // Commit numbers only grow, so the waiters stay sorted and `CallWaiters` need look only at the
  // front.
  for (auto& action : _frameActions) _waiters.push_back({_committed, std::move(action)});
  _frameActions.clear();
}

bool PreferenceStore::WaitForDisk(std::unique_lock<std::mutex>& lock) {
  // If commit 3 has failed, 3 is wanted and the empty commit is 4: the wait ends once 3 is saved
  // or 4 was attempted.
  const std::uint64_t wanted = _committed;
  if (_saved >= wanted) return true;
  // An empty commit forces a fresh attempt, should the last one have failed.
  ++_committed;
  _changed.notify_all();
  _changed.wait(lock, [&] { return _saved >= wanted || _attempted == _committed; });
  return _saved >= wanted;
}

void PreferenceStore::CallWaiters(std::unique_lock<std::mutex>& lock) {
  while (!_waiters.empty() && _waiters.front().commit <= _saved) {
    // The action leaves the list, and the lock is released, before the call, so the action may use
    // the store itself.
    const std::function<void()> action = std::move(_waiters.front().action);
    _waiters.erase(_waiters.begin());
    lock.unlock();
    try {
      action();
    } catch (const std::exception& error) {
      Log::Write(LogType::Exception, error.what());
    }
    lock.lock();
  }
}

void PreferenceStore::RunDiskThread() {
  std::unique_lock lock(_mutex);
  const auto isCalled = [this] { return _stopping || _attempted < _committed; };
  while (true) {
    if (_saved < _attempted) {
      _changed.wait_for(lock, RETRY_DELAY, isCalled);
    } else {
      _changed.wait(lock, isCalled);
    }
    if (_stopping) return;
    WriteCommitted(lock);
    _changed.notify_all();
  }
}

void PreferenceStore::WriteCommitted(std::unique_lock<std::mutex>& lock) {
  // Number and batch are taken under one lock, so they belong together. Commits made during the
  // write get higher numbers and another round.
  const std::uint64_t commit = _committed;
  const bool failedBefore = _saved < _attempted;
  PreferenceChanges changes;
  changes.swap(_committedChanges);
  lock.unlock();
  try {
    if (!changes.empty()) _file.Write(changes);
    lock.lock();
    _saved = commit;
  } catch (const std::exception& error) {
    if (!failedBefore) Log::Error("Saving failed and will be tried again: {}", error.what());
    lock.lock();
    // A key committed again during the write keeps its newer value; the failed batch only fills in
    // the others.
    _committedChanges.merge(changes);
  }
  _attempted = commit;
}
