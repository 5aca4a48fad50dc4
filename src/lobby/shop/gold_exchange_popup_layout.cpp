/*
 * Builds the coin exchange popup with a row of cards, one for each entry of a fixed table of
 * offers. A card receives only its price and picture here; `GoldExchangeItem` works out the coins
 * and writes both amounts when it shows itself. To add an offer, extend the table and check that
 * the row still has room.
 */
#include <array>

#include "framework/theme/theme.h"
#include "lobby/shop/gold_exchange_popup.h"

namespace {

struct Offer {
  int gems;
  const char* picture;
};

// In age 0 these offers give 20, 200 and 1000 coins.
constexpr std::array<Offer, 3> OFFERS{
    {{10, "shop/coins_1"}, {100, "shop/coins_2"}, {500, "shop/coins_3"}}};

void AddOffer(Node& row, const Offer& offer) {
  RectTransform& card =
      theme::AddCard(row, "GoldExchangeItem", place::Sized({280, 490}), theme::CardColor::Blue);
  auto& item = card.Add<GoldExchangeItem>();
  // The price is the item's only data; its texts, its button's state and the purchase all follow
  // from it.
  item.goldExInfo = {offer.gems};
  theme::AddGlow(card, "Glow", place::Top({0, -90}, {256, 256}), Color::White());
  theme::AddIcon(card, "Picture", place::Top({0, -105}, {230, 220}), offer.picture);
  item.goldTxt = theme::AddAmount(card, "GoldExchangeItem.goldTxt", place::TopBand(30, 62, 20),
                                  theme::COIN, theme::HEADING)
                     .text;
  const auto buy =
      theme::AddPriceButton(card, "GoldExchangeItem.gemBtn", place::BottomBand(28, 124, 18),
                            {.priceName = "GoldExchangeItem.gemPriceTxt",
                             .icon = theme::GEM,
                             .sound = theme::ClickSound::Silent});
  item.gemBtn = buy.button;
  item.gemPriceTxt = buy.price;
}

}  // namespace

void LayOutGoldExchangePopup(GoldExchangePopup& popup) {
  const auto frame = theme::AddPopupFrame(popup, {.title = "Get Coins", .size = {1000, 880}});
  popup.closeBtn = frame.closeBtn;
  theme::AddLabel(frame.body, "Offer", place::TopBand(10, 70), "Trade your gems for coins!",
                  theme::BODY);
  // The row starts at 100, below the label that ends at 10 + 70 = 80, and stops 90 above the foot,
  // clear of the hint's 70.
  RectTransform& row = frame.body.AddRect("Offers", place::Fill({0, 100, 0, 90}));
  // Three cards and two gaps take 3 * 280 + 2 * 16 = 872 of the popup's 1000.
  row.Add<RowLayout>(16.f);
  for (const Offer& offer : OFFERS) AddOffer(row, offer);
  theme::AddLabel(frame.body, "Hint", place::BottomBand(0, 70),
                  "Gems buy more coins in later ages.", theme::NOTE);
}
