#include "lobby/upgrades/coin_purchase.h"

#include "framework/numbers/saturate.h"
#include "lobby/shop/gold_exchange_popup.h"
#include "model/player/player_model.h"
#include "services/analytics/firebase_utils.h"

bool HasCoins(KRNumber price) { return PlayerModel::PlayerCoin().Value() >= price; }

bool HasCoinsOrOfferExchange(KRNumber price) {
  if (HasCoins(price)) return true;
  GoldExchangePopup::OpenViewAsync();
  return false;
}

void PayCoins(KRNumber price) {
  KRNumberVar& coins = PlayerModel::PlayerCoin();
  coins.SetValue(coins.Value() - price);
}

void LogCoinsSpent(KRNumber price) {
  FirebaseUtils::LogSpendVirtualCurrency(PlayerCurrencyType::Coin,
                                         SaturateTo<std::int64_t>(price.ToFloat()));
}
