/*
 * Checks and reports coin prices without spending anything: a caller asks first, takes the coins
 * itself, and then logs the price, clamped to a 64-bit integer.
 */
#include "lobby/upgrades/coin_purchase.h"

#include "framework/numbers/saturate.h"
#include "lobby/shop/gold_exchange_popup.h"
#include "model/player/purse.h"
#include "services/analytics/firebase_utils.h"

bool HasCoinsOrOfferExchange(KRNumber price) {
  if (Purse::Coins().Covers(price)) return true;
  GoldExchangePopup::OpenViewAsync();
  return false;
}

void LogCoinsSpent(KRNumber price) {
  FirebaseUtils::LogSpendVirtualCurrency(PlayerCurrencyType::Coin,
                                         SaturateTo<std::int64_t>(price.ToFloat()));
}
