/*
 * Builds the node trees of the VIP booster's card and of its popup, and stores their labels and
 * bar in the VipSummary fields that both classes inherit. Two local helpers make the crown and the
 * bar for either one, at different sizes. The level, bonus and progress labels are created empty,
 * so their words arrive later through those fields. The whole card is a button that leads to
 * OnOpenBoosterVipUIDetail.
 */
#include "framework/theme/theme.h"
#include "lobby/boosters/booster_vip_ui.h"
#include "model/boosters/booster_data.h"

namespace {

/// Opens over the booster popup.
constexpr int PRIORITY = 2 * PopupData::DEFAULT_PRIORITY;

// `size` is the side of the icon and stays below that of the placement, so that the glow shows
// around it: 160 within 230 on the card, 230 within 340 in the popup.
void AddCrown(Node& parent, const Placement& placement, float size) {
  RectTransform& crown = parent.AddRect("Crown", placement);
  theme::AddGlow(crown, "Glow", place::Fill());
  theme::AddIcon(crown, "Icon", place::Sized({size, size}), "icons/crown");
}

void AddCardBar(VipSummary& summary, const std::string& owner, Node& parent,
                const Placement& placement) {
  summary.fill = theme::AddProgressBar(parent, owner + ".fill", placement, theme::BarColor::Gold);
  // AddProgressBar hands back the fill, whose parent is the track. The count and the ad icon hang
  // on the track, so they don't depend on how much of the bar is filled.
  Node& track = *summary.fill->GetNode().Parent();
  summary.processText =
      theme::AddLabel(track, owner + ".processText", place::Fill(4), "", theme::SMALL);
  // At 68 the icon is taller than either bar (52 and 60), and it sticks out 20 past the left end.
  theme::AddIcon(track, "Ad", place::Left({-20, 0}, {68, 68}), "icons/ad");
}

}  // namespace

BoosterVipUI& AddBoosterVipCard(Node& parent, const Placement& placement) {
  RectTransform& card =
      theme::AddCard(parent, "BoosterVipUI.detailBtn", placement, theme::CardColor::Purple);
  // The component keeps a reference to the booster, not a copy, so the booster must outlive the
  // card.
  auto& vip = card.Add<BoosterVipUI>(BoosterData::GetInstance().boosterItemVip);
  theme::MakeButton(card).onClick.AddListener(&vip, &BoosterVipUI::OnOpenBoosterVipUIDetail);

  // The crown ends at 4 + 230 = 234. The level text starts at 240, and so does the ad icon, 20 to
  // the left of the bar at 260.
  AddCrown(card, place::Left({4, 6}, {230, 230}), 160);
  vip.levelText =
      theme::AddLabel(card, "BoosterVipUI.levelText", place::TopLeft({240, -40}, {250, 90}), "",
                      theme::TITLE.Sized(80).Colored(theme::GOLD).Aligned(Align::Left));
  Node& bonus = theme::AddDarkInset(card, "Bonus", place::TopRight({-40, -24}, {290, 124}));
  vip.infoText = theme::AddLabel(bonus, "BoosterVipUI.infoText", place::Fill({18, 14, 18, 14}), "",
                                 theme::LABEL.Sized(42));
  AddCardBar(vip, "BoosterVipUI", card, place::BottomLeft({260, 40}, {464, 52}));
  theme::AddIcon(card, "Info", place::BottomRight({-40, 32}, {68, 68}), "icons/info");
  return vip;
}

void LayOutBoosterVipUIDetail(BoosterVipUIDetail& popup) {
  popup.priority = PRIORITY;
  const auto frame = theme::AddPopupFrame(
      popup, {.title = "VIP Booster", .size = {880, 1100}, .ribbon = theme::RibbonColor::Purple});
  popup.closeBtn = frame.closeBtn;

  Node& card =
      theme::AddCard(frame.body, "Level", place::TopBand(6, 580), theme::CardColor::Purple);
  AddCrown(card, place::Top({0, -4}, {340, 340}), 230);
  popup.levelText =
      theme::AddLabel(card, "BoosterVipUIDetail.levelText", place::TopBand(280, 96, 40), "",
                      theme::TITLE.Sized(88).Colored(theme::GOLD));
  Node& bonus = theme::AddDarkInset(card, "Bonus", place::Bottom({0, 40}, {440, 152}));
  popup.infoText = theme::AddLabel(bonus, "BoosterVipUIDetail.infoText",
                                   place::Fill({20, 16, 20, 16}), "", theme::HEADING);

  // Unlike on the card, the bar belongs to the popup's body and sits below the inner card.
  AddCardBar(popup, "BoosterVipUIDetail", frame.body, place::Top({10, -620}, {660, 60}));
  theme::AddLabel(frame.body, "Rules", place::BottomBand(10, 190, 10),
                  "Every video you watch for a reward fills this bar. Each VIP level makes your "
                  "army stronger for good.",
                  theme::BODY.Sized(42));
}
