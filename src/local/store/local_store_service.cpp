/*
 * Takes a purchase from the sheet through the account file to the listener. A payment is saved as
 * unconfirmed before it is delivered, and stays there until ConfirmPurchase removes it; Connect
 * delivers what is left over at the next start. Results reach the listener through the main-thread
 * queue, so neither the service nor the listener may be destroyed while answers are pending.
 */
#include "local/store/local_store_service.h"

#include "engine/runtime.h"
#include "local/local_answers.h"
#include "local/store/local_store.h"
#include "local/store/local_store_account.h"
#include "platform/crypto/sha1.h"
#include "platform/json/json_record.h"
#include "platform/platform.h"

void LocalStoreService::Initialize(const std::vector<std::string>& productIds,
                                   StoreListener& listener) {
  _listener = &listener;
  LocalAnswers::OnMainThread([this, productIds] { Connect(productIds); }, LocalAnswers::LATENCY);
}

void LocalStoreService::Connect(const std::vector<std::string>& productIds) {
  if (Runtime::Host().settings.local.store == Settings::Local::Store::Unavailable) {
    return _listener->OnInitializeFailed(StoreStartFailure::StoreUnavailable);
  }
  for (const std::string& id : productIds) {
    // Ids that the catalogue does not know are left out, and a repeated id keeps its first
    // listing.
    if (auto listing = LocalListing::Of(id)) _listings.emplace(id, std::move(*listing));
  }
  // The listener hears of the start before any old payment arrives.
  _listener->OnInitialized();
  for (const auto& payment : LocalStoreAccount::Load().unconfirmed) {
    // A payment for a product that is not listed now stays in the file, to be tried again at a
    // later start.
    if (const auto* product = FindProduct(payment.productId))
      Deliver(*product, payment.transactionId);
  }
}

const StoreProduct* LocalStoreService::FindProduct(const std::string& id) const {
  const auto listing = _listings.find(id);
  return listing == _listings.end() ? nullptr : &listing->second.product;
}

void LocalStoreService::BeginPurchase(const std::string& productId) {
  // at() throws for an id that was not listed, so check with FindProduct first.
  const LocalListing& listing = _listings.at(productId);
  if (_isSheetOpen) return Fail(listing.product, PurchaseFailure::AnotherPurchaseOpen);
  _isSheetOpen = true;
  // The product is copied because the answer comes after this call has returned. The flag is
  // cleared on either answer, or later purchases would all fail.
  LocalStore::Offer(listing, [this, product = listing.product](bool isPaid) {
    _isSheetOpen = false;
    if (!isPaid) return Fail(product, PurchaseFailure::Cancelled);
    TakePayment(product);
  });
}

void LocalStoreService::TakePayment(const StoreProduct& product) {
  LocalStoreAccount account = LocalStoreAccount::Load();
  // The time keeps ids apart even after the account's file has been lost.
  const std::string transactionId =
      fmt::format("local-{}-{}", Runtime::Host().clock->UnixMillis(), ++account.paymentCount);
  // The first payment of an account, at 1700000000000 ms, gets the id "local-1700000000000-1".
  account.unconfirmed.push_back({transactionId, product.id});
  // Saving comes before delivery: if the game stops in between, the next start still delivers the
  // payment. If saving fails, nothing is delivered.
  if (!account.Save()) return Fail(product, PurchaseFailure::Declined);
  Runtime::Host().outbox.Append("store", "pay",
                                {{"product", product.id}, {"transaction", transactionId}});
  Deliver(product, transactionId);
}

void LocalStoreService::ConfirmPurchase(const std::string& transactionId) {
  LocalStoreAccount account = LocalStoreAccount::Load();
  std::erase_if(account.unconfirmed,
                [&](const auto& payment) { return payment.transactionId == transactionId; });
  // If this save fails, the payment is still unconfirmed on disk and is delivered again at the
  // next start.
  if (!account.Save()) return;
  Runtime::Host().outbox.Append("store", "confirm", {{"transaction", transactionId}});
}

void LocalStoreService::Deliver(const StoreProduct& product, const std::string& transactionId) {
  // The hash depends on the transaction id alone, so a repeated delivery carries the same one.
  const StorePurchase purchase{product, transactionId, Sha1Hex(transactionId)};
  LocalAnswers::OnMainThread([this, purchase] { _listener->ProcessPurchase(purchase); },
                             LocalAnswers::LATENCY);
}

void LocalStoreService::Fail(const StoreProduct& product, PurchaseFailure reason) {
  LocalAnswers::OnMainThread(
      [this, product, reason] { _listener->OnPurchaseFailed(product, reason); });
}
