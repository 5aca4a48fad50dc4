#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

/// The remote value that asks players to update: below the minimum version they must, below the
/// target version they may.
struct ForceUpdateCfg {
  std::string minAndroidVersion = "1.0.0";
  std::string targetAndroidVersion = "1.0.0";
  std::string androidDownloadUrl;
  std::string minIOSVersion = "1.0.0";
  std::string targetIOSVersion = "1.0.0";
  std::string iOSDownloadUrl;

  const std::string& MinVersion() const;
  const std::string& TargetVersion() const;
  const std::string& DownloadUrl() const;

  bool NeedUpdateWithMinVersion(std::string_view local) const;
  bool NeedUpdateWithTargetVersion(std::string_view local) const;
  /// Compares the components that both have. False unless both are dotted numbers.
  static bool NeedUpdateWithVersion(std::string_view remote, std::string_view local);
};

BOOST_DESCRIBE_STRUCT(ForceUpdateCfg, (),
                      (minAndroidVersion, targetAndroidVersion, androidDownloadUrl, minIOSVersion,
                       targetIOSVersion, iOSDownloadUrl))
