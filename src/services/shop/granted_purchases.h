#pragma once

#include <string>

/// The saved list of the latest store transactions whose packs the player has received. It is
/// written in the same frame as the grant, so both reach the disk or neither does; a purchase that
/// the store delivers again is recognised by it.
class GrantedPurchases {
 public:
  static bool Contains(const std::string& transactionId);
  static void Add(const std::string& transactionId);
};
