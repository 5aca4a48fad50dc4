#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/singletons/mono_singleton.h"
#include "framework/storage/setting_var.h"
#include "framework/storage/stored_ranges.h"
#include "platform/services/store_service.h"

class ShopData;

class AdjustEventToken {
 public:
  /// The attribution event of a purchase.
  static const std::string& AjPurchase();
};

/// Connects the shop to the in-app store. Whatever was paid for is granted exactly once, whether
/// or not anyone still waits for it, and is confirmed to the store only when the grant is on disk.
class MyIAPManager : public MonoSingleton<MyIAPManager>, public StoreListener {
 public:
  using PurchaseCallback = std::function<void(bool isBought)>;

  const ShopData& shopData;

  MyIAPManager();

  void InitializePurchasing();
  bool IsInitialized() const { return _isInitialized; }
  /// Calls back at most once, after the grant; not at all when the purchase cannot begin.
  void BuyProductID(const std::string& productId, PurchaseCallback onPurchaseComplete);
  std::string GetLocalizationPrice(const std::string& productId,
                                   const std::string& defaultCost) const;
  static int GetPurchaseStateInt(PurchaseState state);

  void OnInitialized() override;
  void OnInitializeFailed(StoreStartFailure reason) override;
  void OnInitializeFailed(StoreStartFailure reason, const std::string& message) override;
  void ProcessPurchase(const StorePurchase& purchase) override;
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;
  void OnPurchaseFailed(const StoreProduct& product, const std::string& description) override;

 private:
  void Start() override { InitializePurchasing(); }

  void AnswerRequest(const std::string& productId, bool isBought);
  void Report(const StorePurchase& purchase);

  std::vector<std::string> _productIds;
  bool _isInitialized = false;
  std::string _requestedProductId;
  PurchaseCallback _onPurchaseComplete;
  IntVar _playerPurchased{"player_purchase", 0, IsStoredCount};
};
