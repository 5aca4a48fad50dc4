/*
 * Both calls share one recursive, depth-first walk and differ in how they treat a failure.
 */
#include "framework/device/file_utils.h"

#include <set>

#include "framework/logging/kr_logger.h"

namespace fs = std::filesystem;

namespace {

void AppendFiles(const fs::path& folder, std::vector<fs::path>& files) {
  // The set sorts by path, since a directory iterator gives no fixed order.
  const std::set<fs::directory_entry> entries(fs::directory_iterator(folder), {});
  for (const auto& entry : entries) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  for (const auto& entry : entries) {
    // A linked folder is not entered, so a link to a parent cannot make the walk endless.
    if (entry.is_directory() && !entry.is_symlink()) AppendFiles(entry.path(), files);
  }
}

}  // namespace

void GameUtils::EnumerateFiles(const fs::path& folder, std::vector<fs::path>& files) {
  try {
    AppendFiles(folder, files);
  } catch (const fs::filesystem_error& error) {
    // Files found before the failure stay in the caller's list.
    KRLogger::LogError(fmt::format("Exception in Helper.EnumerateFiles{}", error.what()));
  }
}

std::vector<fs::path> GameUtils::GetAllFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  AppendFiles(folder, files);
  return files;
}
