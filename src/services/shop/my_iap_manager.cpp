/*
 * Carries a purchase from the shop's request to the store and back to the grant. BuyProductID
 * remembers one product and its callback, and the store answers later through ProcessPurchase or
 * OnPurchaseFailed. ProcessPurchase grants by product id alone, so a purchase that nobody is
 * waiting for is granted as well. The remembered request only decides whether a callback runs.
 */
#include "services/shop/my_iap_manager.h"

#include <boost/describe.hpp>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/runtime.h"
#include "framework/numbers/decimal_text.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/attribution_service.h"
#include "services/analytics/firebase_utils.h"
#include "services/shop/granted_purchases.h"
#include "services/shop/shop_data.h"

BOOST_DESCRIBE_ENUM(StoreStartFailure, StoreUnavailable, NoProducts, UnknownApp)
BOOST_DESCRIBE_ENUM(PurchaseFailure, Cancelled, AnotherPurchaseOpen, Declined)

namespace {

/// The share of a price that is reported as revenue.
constexpr double NET_SHARE = 0.63;

// Needs a store to exist. InitializePurchasing tests for one before its call, and the price and
// buying paths stop until the store has reported success.
StoreService& Store() { return *Runtime::Host().services.store; }

// A confirmed purchase is not delivered again, so confirming before the save could lose the pack
// if the game died in between. The id is captured by value because the purchase may be gone when
// the save completes.
void ConfirmWhenSaved(const std::string& transactionId) {
  Runtime::Host().prefs.WhenSaved([transactionId] { Store().ConfirmPurchase(transactionId); });
}

}  // namespace

const std::string& AdjustEventToken::AjPurchase() {
  return Runtime::Host().settings.monetization.purchaseEventToken;
}

MyIAPManager::MyIAPManager() : shopData(ShopData::Instance()) {}

void MyIAPManager::InitializePurchasing() {
  if (IsInitialized()) return;
  if (!Runtime::Host().services.store)
    return OnInitializeFailed(StoreStartFailure::StoreUnavailable);
  _productIds = shopData.ProductIds();
  Log::Info("Starting Initialized... {}: {}", _productIds.size(), fmt::join(_productIds, ","));
  Store().Initialize(_productIds, *this);
}

void MyIAPManager::OnInitialized() {
  Log::Info("OnInitialized: PASS");
  _isInitialized = true;
}

void MyIAPManager::OnInitializeFailed(StoreStartFailure reason) {
  // The fallback text stands for a value outside the described enumerators.
  OnInitializeFailed(reason, boost::describe::enum_to_string(reason, "Unknown"));
}

void MyIAPManager::OnInitializeFailed(StoreStartFailure /*reason*/, const std::string& message) {
  Log::Error("OnInitializeFailed InitializationFailureReason:{}", message);
}

std::string MyIAPManager::GetLocalizationPrice(const std::string& productId,
                                               const std::string& defaultCost) const {
  // The default cost is returned both before the store is ready and for a product it does not
  // know.
  const StoreProduct* product = IsInitialized() ? Store().FindProduct(productId) : nullptr;
  return product ? product->priceText : defaultCost;
}

int MyIAPManager::GetPurchaseStateInt(PurchaseState state) {
  return state == PurchaseState::Purchased ? 0 : 1;
}

void MyIAPManager::BuyProductID(const std::string& productId, PurchaseCallback onPurchaseComplete) {
  if (!IsInitialized()) return Log::Info("BuyProductID FAIL. Not initialized.");
  // Stored before the purchase begins, so an answer that came during that call would find them. A
  // new request replaces an earlier one, whose callback is then dropped.
  _requestedProductId = productId;
  _onPurchaseComplete = std::move(onPurchaseComplete);
  const StoreProduct* product = Store().FindProduct(productId);
  if (!product || !product->isAvailable) {
    return Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
  }
  Log::Info("Purchasing product:{}", productId);
  Store().BeginPurchase(productId);
}

void MyIAPManager::ProcessPurchase(const StorePurchase& purchase) {
  // A repeated delivery is only confirmed again: it brings no second pack, callback or report.
  if (GrantedPurchases::Contains(purchase.transactionId)) {
    return ConfirmWhenSaved(purchase.transactionId);
  }
  const std::string& productId = purchase.product.id;
  if (!shopData.GrantProduct(productId)) {
    return Log::Error("No pack has the product {}, so its purchase stays unconfirmed", productId);
  }
  // The record follows the grant directly. The callback and the report run other code, so they
  // come after it and cannot stand between a grant and its record.
  GrantedPurchases::Add(purchase.transactionId);
  ConfirmWhenSaved(purchase.transactionId);
  AnswerRequest(productId, true);
  Report(purchase);
}

void MyIAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
            product.storeSpecificId, boost::describe::enum_to_string(reason, "Unknown"));
  AnswerRequest(product.id, false);
}

// Only logs; the waiting request is answered by the overload that takes a reason.
void MyIAPManager::OnPurchaseFailed(const StoreProduct& product, const std::string& description) {
  Log::Info("OnPurchase Fail: {} - {}", product.id, description);
}

void MyIAPManager::AnswerRequest(const std::string& productId, bool isBought) {
  if (productId != _requestedProductId) return;
  // Emptied before it is called, so a second answer finds nothing to run, and a callback that
  // starts another purchase does not have its new request wiped.
  const PurchaseCallback onComplete = std::exchange(_onPurchaseComplete, {});
  if (onComplete) Guarded(Name(), [&] { onComplete(isBought); });
}

void MyIAPManager::Report(const StorePurchase& purchase) {
  FirebaseUtils::LogInAppPurchase(purchase, "shop");
  // Raised before the event is built, so a first purchase is sent with quantity 1. A price of 10
  // is sent as 6.3.
  _playerPurchased.SetValue(_playerPurchased.Value() + 1);
  const StoreProduct& product = purchase.product;
  Runtime::Host().services.attribution->TrackEvent(
      {AdjustEventToken::AjPurchase(),
       {{"aj_currency_code", product.currencyCode},
        {"aj_quantity", std::to_string(_playerPurchased.Value())},
        {"aj_content_id", product.id},
        {"aj_purchase_price", DecimalText(product.price * NET_SHARE)}}});
}
