/*
 * Builds the air-drop popup: a row of offer cards, with a button for the whole offer below them.
 * AddOffer makes one card and fills in the references of its AirDropBuffItem; texts and sprites
 * stay empty until ShowViews sets them.
 */
#include "battle/air_drops/air_drop_model.h"
#include "battle/popups/air_drop_popup.h"
#include "framework/theme/theme.h"

namespace {

// Down the height of 590, the picture takes 20 to 250, the text 262 to 422, and the button begins
// at 590 - 30 - 124 = 436.
constexpr Vec2 CARD_SIZE{284, 590};

void AddPicture(AirDropBuffItem& item, bool isRare) {
  RectTransform& stage = theme::AddDarkInset(item.GetNode(), "Stage", place::TopBand(20, 230, 20));
  if (isRare) theme::AddGlow(stage, "Glow", place::Sized({240, 240}));
  item.buffIm = theme::AddIcon(stage, "Buff", place::Sized({180, 180}), "");
  Node& frame =
      theme::AddCard(stage, "Unit", place::TopRight({22, 22}, {112, 116}), theme::CardColor::Blue);
  // The frame is the parent that ShowViews switches off when the row has no portrait.
  item.buffTierIm = theme::AddIcon(frame, "Portrait", place::Bottom({0, 16}, {92, 92}), "");
  item.buffCountTxt =
      theme::AddLabel(stage, "AirDropBuffItem.buffCountTxt", place::BottomBand(2, 56, 10), "",
                      theme::LABEL.Colored(theme::GREEN));
}

AirDropBuffItem& AddOffer(Node& row, bool isRare) {
  RectTransform& card = theme::AddCard(row, "AirDropBuffItem", place::Sized(CARD_SIZE),
                                       isRare ? theme::CardColor::Purple : theme::CardColor::Blue);
  auto& item = card.Add<AirDropBuffItem>();
  AddPicture(item, isRare);
  item.effectTxt = theme::AddLabel(card, "AirDropBuffItem.effectTxt", place::TopBand(262, 160, 18),
                                   "", theme::LABEL.Sized(38).Wrapped());
  // Both buttons take the same place, since ShowViews leaves only one of them active.
  const Placement button = place::BottomBand(30, 124, 20);
  item.claimNormalBtn =
      theme::AddButton(card, "AirDropBuffItem.claimNormalBtn", button, {.caption = "Free"});
  item.claimAdsBtn = theme::AddAdButton(card, "AirDropBuffItem.claimAdsBtn", button, "Get");
  return item;
}

}  // namespace

void LayOutAirDropPopup(AirDropPopup& popup) {
  const auto frame = theme::AddPopupFrame(popup, {.title = "Air Drop", .size = {1000, 1050}});
  popup.closeBtn = frame.closeBtn;
  theme::AddLabel(frame.body, "Hint", place::TopBand(0, 64), "Choose one gift!", theme::BODY);

  RectTransform& row = frame.body.AddRect("Offers", place::TopBand(80, CARD_SIZE.y));
  row.Add<RowLayout>(10.f);
  // Counted from 1, so that the last card is the rare one; ShowViews fills the cards in this order
  // and expects its rare row last.
  for (int number = 1; number <= AirDropModel::BUFF_COUNT; ++number) {
    popup.items.emplace_back(AddOffer(row, number == AirDropModel::BUFF_COUNT));
  }
  popup.claimAllBtn = theme::AddAdButton(frame.body, "AirDropPopup.claimAllBtn",
                                         place::Bottom({0, 0}, {560, 150}), "Claim All");
}
