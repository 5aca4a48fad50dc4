/// What the SDK knows about the player, kept in its data store. Any thread may use it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "quorix/facts/ad_type.h"
#include "quorix/utils/q_time.h"

namespace quorix {

/// The player's purchases in one currency.
struct InAppData {
  double total = 0;
  double max = 0;
  int count = 0;
  std::string isoCurrencyCode = "unknown";
};

class QPlayerInfoRepo {
 public:
  /// Notes the moment of the first run.
  static void Init();

  static DateTime FirstLogInDateTime();
  static std::int64_t FirstLogInMillis();
  static Date FirstLoginDate() { return FirstLogInDateTime().Day(); }
  /// The device id, unless an account was set.
  static std::string AccountID();
  static void SetAccountID(const std::string& id);
  static int MaxPassedLevel();
  /// Only ever raises it.
  static void SetMaxPassedLevel(int level);
  /// The number of this run, from 1.
  static int SessionId();
  static std::string InstallVersion();
  static std::string AbTestingVariable();
  static std::string AbTestingValue();

  struct InApp {
    static int InAppCount();
    static void SetInAppCount(int count);
    static int IncrementInAppCount();
    /// The totals of the currency most often paid in.
    static InAppData InAppLtv();
    static void Update(double amount, const std::string& isoCurrencyCode);
  };

  struct Ad {
    static std::optional<double> AdLtv();
    static void SetAdLtv(double ltv);
    static int AdCountOf(AdType type);
    static void SetAdCountOf(AdType type, int count);
    /// Returns the new count.
    static int IncrementAdCount(AdType type);
    /// Interstitials and rewarded ads together.
    static int VideoCount();
  };
};

}  // namespace quorix
