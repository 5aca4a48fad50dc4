/// The save: texts by key, in prefs.db. Reads come from memory. The writes between two commits
/// reach the disk together or not at all, on a thread of their own; what the disk refuses is tried
/// again until it is taken. Any thread may read and write, but only the main thread commits.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/storage/data_folder.h"
#include "platform/storage/preference_file.h"

class PreferenceStore {
 public:
  /// Throws `StartupError` when the folder or the file cannot be used. Nothing on disk changes
  /// before the first commit.
  explicit PreferenceStore(const std::filesystem::path& dataDir);
  /// Finishes what was committed. Later writes are dropped, like those of a frame cut short.
  ~PreferenceStore();

  std::optional<std::string> Get(std::string_view key) const;
  bool Has(std::string_view key) const;
  std::vector<std::string> Keys() const;  // sorted
  void Set(std::string_view key, std::string_view value);
  void Delete(std::string_view key);

  /// Ends a frame: hands its writes to the disk thread.
  void Commit();
  /// Commits and waits for one attempt of the disk. False when that failed.
  bool Flush();
  /// Calls `action` from the first commit at which all of this frame's writes are on disk. That is
  /// this frame's own commit, which then waits for the disk, unless the disk fails.
  void WhenSaved(std::function<void()> action);

 private:
  struct Waiter {
    std::uint64_t commit;
    std::function<void()> action;
  };

  void HandOver();
  bool WaitForDisk(std::unique_lock<std::mutex>& lock);
  void CallWaiters(std::unique_lock<std::mutex>& lock);
  void RunDiskThread();
  void WriteCommitted(std::unique_lock<std::mutex>& lock);

  DataFolder _folder;
  PreferenceFile _file;

  mutable std::mutex _mutex;
  std::condition_variable _changed;
  Preferences _values;
  PreferenceChanges _frameChanges;
  PreferenceChanges _committedChanges;
  std::vector<std::function<void()>> _frameActions;
  std::vector<Waiter> _waiters;
  // Commits are numbered from 1; each of these is the newest to have got that far.
  std::uint64_t _committed = 0;
  std::uint64_t _attempted = 0;
  std::uint64_t _saved = 0;
  bool _stopping = false;
  std::thread _diskThread;
};
