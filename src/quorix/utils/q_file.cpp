/*
 * Maps a file name to a path in the data folder and wraps the platform's file calls, so that a
 * system error in writing or deleting ends as a logged warning.
 */
#include "quorix/utils/q_file.h"

#include <system_error>

#include "engine/runtime.h"
#include "platform/platform.h"
#include "quorix/utils/quorix_log.h"

namespace quorix {

namespace {

struct DataLocation {
  std::filesystem::path persistentDataPath = Runtime::Host().dataDir;
};

// Catches only std::system_error, which includes the errors of std::filesystem; other exceptions
// pass through.
void Attempt(auto&& change) {
  try {
    change();
  } catch (const std::system_error& error) {
    CoreLogger::Instance().Warning(error.what());
  }
}

}  // namespace

void QFile::OnStart() { PersistentDataPath(); }

const std::filesystem::path& QFile::PersistentDataPath() {
  return PerRun<DataLocation>().persistentDataPath;
}

std::filesystem::path QFile::GetFilePath() const {
  std::error_code ignored;  // whoever uses the path will find out
  std::filesystem::create_directories(Path().parent_path(), ignored);
  return Path();
}

void QFile::Save(std::string_view text) const {
  Attempt([&] { WriteFileAtomically(GetFilePath(), text); });
}

void QFile::Append(std::string_view text) const {
  Attempt([&] { AppendToFile(GetFilePath(), text); });
}

// Uses Path and not GetFilePath, so reading creates no folders.
std::optional<std::string> QFile::Load() const { return ReadFile(Path()); }

void QFile::Delete() const {
  // Removing a file that isn't there is no error.
  Attempt([&] { std::filesystem::remove(Path()); });
}

std::filesystem::path QFile::Path() const {
  // The names log and log.txt both lead to data/log.txt.
  return PersistentDataPath() / "data" / (_fileName + (_fileName.ends_with(".txt") ? "" : ".txt"));
}

}  // namespace quorix
