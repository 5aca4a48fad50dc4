/// Banners refresh too often for a record each. This sums their revenue, and at each stop sends one
/// record per placement.
#pragma once

#include <compare>
#include <map>
#include <mutex>
#include <string>

#include "quorix/utils/q_singleton.h"

namespace quorix {

class BannerLogStatistic : public QSingleton<BannerLogStatistic> {
 public:
  struct Key {
    std::string adWhere;
    std::string adPrecision;
    std::string adCountry;
    std::string adNetwork;
    std::string adMediation;
    auto operator<=>(const Key&) const = default;
  };

  BannerLogStatistic();

  void Add(const Key& placement, double revenue);

 private:
  void SendSums();

  std::mutex _mutex;
  std::map<Key, double> _revenues;
};

}  // namespace quorix
