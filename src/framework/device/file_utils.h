/// Lists of the files below a folder, and the hooks of the content tools.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace GameUtils {

/// Appends a folder's files and then those of each sub-folder, by name. A failure is logged and
/// ends the walk.
void EnumerateFiles(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files);
/// The same list; throws `std::filesystem::filesystem_error`.
std::vector<std::filesystem::path> GetAllFiles(const std::filesystem::path& folder);

// A running game never writes its assets and keeps no index of them, so these are empty.

inline void SaveAssets() {}
std::string GetAssetPath(const auto& /*asset*/) { return ""; }
std::string GetGUID(const auto& /*asset*/) { return ""; }
template <class T>
std::vector<T> GetAssetList() {
  return {};
}

}  // namespace GameUtils
