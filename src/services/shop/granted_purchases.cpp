/*
 * Keeps a bounded list of transaction ids under one saved key, loading it anew on each call and
 * writing it back whole after an addition.
 */
#include "services/shop/granted_purchases.h"

#include <algorithm>
#include <vector>

#include "framework/storage/saved_record.h"

namespace {

constexpr const char* KEY = "granted_purchases";
/// Far more than a store ever leaves unconfirmed.
constexpr std::size_t MOST_KEPT = 100;

/// The oldest first.
std::vector<std::string> LoadIds() {
  std::vector<std::string> ids;
  LoadRecord(KEY, ids);
  return ids;
}

}  // namespace

bool GrantedPurchases::Contains(const std::string& transactionId) {
  const std::vector<std::string> ids = LoadIds();
  return std::ranges::find(ids, transactionId) != ids.end();
}

void GrantedPurchases::Add(const std::string& transactionId) {
  std::vector<std::string> ids = LoadIds();
  ids.push_back(transactionId);
  // Each call adds one id, so dropping one is enough: at 101 the oldest goes and 100 stay.
  if (ids.size() > MOST_KEPT) ids.erase(ids.begin());
  SaveRecord(KEY, ids);
}
