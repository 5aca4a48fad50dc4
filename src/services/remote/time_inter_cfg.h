#pragma once

#include <algorithm>
#include <boost/describe/class.hpp>
#include <vector>

/// The remote value that spaces interstitials, in bands of the player's own age.

struct TimeInterInfo {
  int level_start = 0;
  int level_end = 0;   // the first age beyond the band
  int level_time = 0;  // seconds between two interstitials
};

struct TimeInterCfg {
  std::vector<TimeInterInfo> data;

  bool IsUsable() const {
    return !data.empty() && std::ranges::all_of(data, [](const TimeInterInfo& band) {
      return band.level_start < band.level_end && band.level_time >= 0;
    });
  }

  /// The first band that holds the age, or else the very first.
  const TimeInterInfo& BandOf(int age) const {
    for (const TimeInterInfo& band : data) {
      if (band.level_start <= age && age < band.level_end) return band;
    }
    return data.at(0);
  }
};

BOOST_DESCRIBE_STRUCT(TimeInterInfo, (), (level_start, level_end, level_time))
BOOST_DESCRIBE_STRUCT(TimeInterCfg, (), (data))
