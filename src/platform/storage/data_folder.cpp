/*
 * Makes the folder where needed, opens it and locks the open descriptor.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/startup_error.h"

DataFolder::DataFolder(const std::filesystem::path& path) {
  Make(path);
  _lock.emplace(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!_lock->IsOpen() || access(path.c_str(), W_OK | X_OK) != 0) {
    // Read before the clean-up, whose rmdir calls may change errno. The clean-up is called by hand
    // because a constructor that throws gets no destructor call.
    const std::string reason = std::strerror(errno);
    RemoveMadeIfEmpty();
    throw StartupError(fmt::format("{}: cannot write the data folder ({})", path.string(), reason));
  }
  if (flock(_lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StartupError(
        fmt::format("{}: the save is in use by another copy of the game", path.string()));
  }
}

DataFolder::~DataFolder() { RemoveMadeIfEmpty(); }

void DataFolder::Make(const std::filesystem::path& path) {
  std::filesystem::path folder;
  for (const std::filesystem::path& step : path) {
    folder /= step;
    // A step that exists already fails here and is not recorded, so it is never removed. Other
    // failures show when the folder is opened.
    if (mkdir(folder.c_str(), S_IRWXU) == 0) _made.push_back(folder);
  }
}

void DataFolder::RemoveMadeIfEmpty() {
  // Innermost first, since rmdir refuses a folder that is not empty.
  for (auto folder = _made.rbegin(); folder != _made.rend(); ++folder) rmdir(folder->c_str());
}
