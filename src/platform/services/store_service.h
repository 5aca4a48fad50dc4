/// The platform's in-app store. All products are consumable. Main thread only.
#pragma once

#include <string>
#include <vector>

struct StoreProduct {
  std::string id;
  std::string storeSpecificId;
  bool isAvailable = true;
  std::string priceText;  // as the player's country writes it
  double price = 0;
  std::string currencyCode;
};

struct StorePurchase {
  StoreProduct product;
  std::string transactionId;
  std::string purchaseToken;  // from the receipt; never log it
};

enum class StoreStartFailure { StoreUnavailable, NoProducts, UnknownApp };
enum class PurchaseFailure { Cancelled, AnotherPurchaseOpen, Declined };
enum class PurchaseState { Purchased, Cancelled, Refunded };

/// Hears the store's answers, on the main thread and never from inside a call to the store.
class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreStartFailure reason) = 0;
  virtual void OnInitializeFailed(StoreStartFailure reason, const std::string& message) = 0;
  /// The player has paid. The purchase is delivered again at every start until it is confirmed.
  virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
  /// The details of a failure, where the store has any; the reason is reported as well.
  virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& description) = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;

  /// `listener` must last for as long as frames run.
  virtual void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) = 0;
  /// Null for a product that is unknown or was not registered.
  virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
  virtual void BeginPurchase(const std::string& productId) = 0;
  /// Tells the store that the player has received what was bought.
  virtual void ConfirmPurchase(const std::string& transactionId) = 0;
};
