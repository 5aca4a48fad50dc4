/*
 * Builds the payment sheet from a listing: the picture with title and price beside it, a note, and
 * two buttons. It must set buy and cancel, because LocalStore::Offer attaches its handlers to them
 * right afterwards.
 */
#include "framework/theme/theme.h"
#include "local/store/local_listing.h"
#include "local/store/local_store.h"

void LayOutLocalStore(LocalStore& sheet, const LocalListing& listing) {
  // Unlike the dimmer of a notice, this one gets no button, so a tap beside the panel does not
  // answer the offer.
  theme::AddDimmer(sheet.GetNode(), "Dimmer");
  RectTransform& panel =
      theme::AddPanel(sheet.GetNode(), "Panel", place::Bottom({0, 40}, {1000, 760}));
  theme::AddRibbon(panel, "Title", place::Top({0, 52}, {640, theme::RIBBON_HEIGHT}), "Store",
                   theme::RibbonColor::Purple);

  RectTransform& item = theme::AddInset(panel, "Item", place::TopBand(130, 280, 70));
  theme::AddIcon(item, "Picture", place::Left({30, 0}, {240, 240}), listing.picture);
  // The title and the price share the item's height of 280 without overlapping: insets of 40 and
  // 140 leave the title 100, and 140 and 50 leave the price 90.
  theme::AddLabel(item, "LocalStore.product", place::Fill({300, 40, 30, 140}), listing.title,
                  theme::BODY.Sized(54).Aligned(Align::Left));
  theme::AddLabel(item, "LocalStore.price", place::Fill({300, 140, 30, 50}),
                  listing.product.priceText,
                  theme::TITLE.Colored(theme::GOLD).Aligned(Align::Left));
  theme::AddLabel(panel, "LocalStore.note", place::TopBand(430, 80, 70), "Test purchase, no charge",
                  theme::BODY);

  sheet.cancel =
      theme::AddButton(panel, "LocalStore.cancel", place::Bottom({-220, 80}, theme::BUTTON_SIZE),
                       {.caption = "Cancel", .color = theme::ButtonColor::Blue});
  sheet.buy = theme::AddButton(panel, "LocalStore.buy",
                               place::Bottom({220, 80}, theme::BUTTON_SIZE), {.caption = "Buy"});
}
