/*
 * Picks the version limits and download address for the current platform and decides whether the
 * installed version is older than a limit. Any platform name other than "Android" takes the iOS
 * values.
 */
#include "services/remote/force_update_cfg.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ranges>
#include <vector>

#include "framework/device/device_facts.h"

namespace {

/// The desktop program stands in for the Android build, and follows its versions.
bool IsForAndroid() { return GameUtils::GetPlatform() == "Android"; }

/// Empty unless the text is dotted numbers.
std::vector<std::uint64_t> ComponentsOf(std::string_view version) {
  std::vector<std::uint64_t> components;
  for (const auto digits : std::views::split(version, '.')) {
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, components.emplace_back());
    // The whole part must be a number: "1.2b" stops at the b and "1..2" has an empty part, so both
    // give an empty list.
    if (error != std::errc() || stop != end) return {};
  }
  return components;
}

}  // namespace

const std::string& ForceUpdateCfg::MinVersion() const {
  return IsForAndroid() ? minAndroidVersion : minIOSVersion;
}

const std::string& ForceUpdateCfg::TargetVersion() const {
  return IsForAndroid() ? targetAndroidVersion : targetIOSVersion;
}

const std::string& ForceUpdateCfg::DownloadUrl() const {
  return IsForAndroid() ? androidDownloadUrl : iOSDownloadUrl;
}

bool ForceUpdateCfg::NeedUpdateWithMinVersion(std::string_view local) const {
  return NeedUpdateWithVersion(MinVersion(), local);
}

bool ForceUpdateCfg::NeedUpdateWithTargetVersion(std::string_view local) const {
  return NeedUpdateWithVersion(TargetVersion(), local);
}

bool ForceUpdateCfg::NeedUpdateWithVersion(std::string_view remote, std::string_view local) {
  const auto wanted = ComponentsOf(remote);
  const auto installed = ComponentsOf(local);
  // Finds the first component that differs. Wanted 1.10 against installed 1.9 compares 10 with 9
  // and needs an update; 1.2.1 against 1.2 runs out of components and does not. An empty list ends
  // at once, giving false.
  const auto [inWanted, inInstalled] = std::ranges::mismatch(wanted, installed);
  return inWanted != wanted.end() && inInstalled != installed.end() && *inWanted > *inInstalled;
}
