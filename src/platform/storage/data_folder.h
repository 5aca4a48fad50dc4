/// One program's exclusive claim on a data folder. The lock is held on the folder itself, so it
/// leaves no file behind and ends with the process. Folders that had to be made are taken away
/// again if nothing was put in them: a refused start leaves no trace.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/files.h"

class DataFolder {
 public:
  /// Throws `StartupError` when the folder cannot be written or is claimed already.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();

 private:
  void Make(const std::filesystem::path& path);
  void RemoveMadeIfEmpty();

  std::vector<std::filesystem::path> _made;  // outermost first
  std::optional<FileDescriptor> _lock;
};
