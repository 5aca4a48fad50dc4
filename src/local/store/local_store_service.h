#pragma once

#include <map>

#include "local/store/local_listing.h"
#include "platform/services/store_service.h"

/// A store that charges nothing. Like a real one, it delivers a paid purchase at every start until
/// the game has confirmed it.
class LocalStoreService : public StoreService {
 public:
  void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) override;
  const StoreProduct* FindProduct(const std::string& id) const override;
  void BeginPurchase(const std::string& productId) override;
  void ConfirmPurchase(const std::string& transactionId) override;

 private:
  void Connect(const std::vector<std::string>& productIds);
  void TakePayment(const StoreProduct& product);
  void Deliver(const StoreProduct& product, const std::string& transactionId);
  void Fail(const StoreProduct& product, PurchaseFailure reason);

  StoreListener* _listener = nullptr;
  std::map<std::string, LocalListing> _listings;
  bool _isSheetOpen = false;
};
