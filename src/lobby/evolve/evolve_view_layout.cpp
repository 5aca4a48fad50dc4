/*
 * Builds the evolve screen and hands the parts that change at run time to EvolveView's fields. Two
 * layers fill the same area, one for each offer, with a picture above and a line of advice and a
 * button below. The timeline layer starts inactive, and EvolveView::ShowViews later switches
 * between the two. The button for the list of ages hangs beside the layers, so it stays whichever
 * offer is shown.
 */
#include "framework/overlays/destination_point.h"
#include "framework/theme/theme.h"
#include "lobby/effects/age_diorama.h"
#include "lobby/effects/reveal_effect.h"
#include "lobby/evolve/effect_travel.h"
#include "lobby/evolve/evolve_view.h"
#include "model/ages/timeline_data.h"

namespace {

/// Under the picture stand a line of advice and the button.
constexpr Margins PICTURE{30, 20, 30, 320};
constexpr TextStyle ADVICE = theme::SMALL.Sized(38).Colored(theme::CREAM);

// Both offers put their button here, so it keeps its place when one replaces the other. It reaches
// up to 50 + 180 = 230, just under the advice at 244.
Placement MainButton() { return place::Bottom({0, 50}, {520, 180}); }

Node& AddAdvice(Node& parent, std::string words) {
  return theme::AddLabel(parent, "Advice", place::BottomBand(244, 60, 40), std::move(words), ADVICE)
      .GetNode();
}

AgeItem& AddAgeItem(Node& picture, std::string caption, theme::CardColor color) {
  RectTransform& card =
      theme::AddCard(picture, "Age", place::TopRight({-30, -30}, {470, 140}), color);
  auto& item = card.Add<AgeItem>();
  // The icon sticks out over the card's left edge and ends at -70 + 164 = 94, so the texts begin
  // at 100 to clear it. Icon and name stay empty until AgeItem::ShowViews fills them.
  item.ageIconIm = theme::AddIcon(card, "Icon", place::Left({-70, 4}, {164, 164}), "");
  theme::AddLabel(card, "Caption", place::Fill({100, 16, 24, 88}), std::move(caption),
                  theme::SMALL.Colored(theme::CREAM));
  item.ageNameTxt = theme::AddLabel(card, "AgeItem.ageNameTxt", place::Fill({100, 52, 24, 28}), "",
                                    theme::HEADING);
  return item;
}

void LayOutAges(EvolveView& view, Node& ages) {
  // The current age takes the upper part and the next age the lower, split at 0.52 of the height.
  // Each gives up 14 at the split, which leaves a gap of 28.
  view.currentDiorama =
      AddAgeDiorama(ages, "Current", place::Span({0, 0.52f}, {1, 1}, {0, 0, 0, 14}));
  view.currentAgeItem = AddAgeItem(view.currentDiorama->GetNode(), "Now", theme::CardColor::Blue);

  view.nextDiorama = AddAgeDiorama(ages, "Next", place::Span({0, 0}, {1, 0.52f}, {0, 14, 0, 0}));
  AddGlitter(view.nextDiorama->GetNode(), 900, 380);
  view.nextAgeItem = AddAgeItem(view.nextDiorama->GetNode(), "Next", theme::CardColor::Gold);

  // Anchored to the same 0.52 as the two pictures, so it has to move along if the split changes.
  // It is added after them to be drawn on top.
  const Placement between = place::At({0.36f, 0.52f}, {0, -10}, {140, 140});
  // Half a turn makes the up arrow point down, from the current age to the next.
  theme::AddIcon(ages, "Arrow", between, "icons/arrow_up").GetNode().SetLocalRotation(180);
}

void LayOutEvolveOffer(EvolveView& view, Node& offer) {
  view.groupObjThis = offer;
  LayOutAges(view, offer.AddRect("Ages", place::Fill(PICTURE)));
  AddAdvice(offer, "A stronger army! Units and upgrades start anew.");
  // The button is silent because EvolveAge plays a sound of its own, and only once the coins
  // suffice.
  const auto evolve = theme::AddPriceButton(offer, "EvolveView.evolveBtn", MainButton(),
                                            {.priceName = "EvolveView.evolvePriceTxt",
                                             .caption = "Evolve",
                                             .sound = theme::ClickSound::Silent});
  view.evolveBtn = evolve.button;
  view.evolvePriceTxt = evolve.price;
  evolve.button.GetNode().Add<DestinationPoint>(DestinationType::EvolveButtonPoint);
}

void LayOutTimelineOffer(EvolveView& view, Node& offer) {
  view.unlockTimeLine = offer;
  RectTransform& picture = offer.AddRect("Picture", place::Fill(PICTURE));
  view.effectTravel = AddEffectTravel(AddWindow(picture));
  theme::AddRibbon(picture, "Title", place::Top({0, -50}, {760, theme::RIBBON_HEIGHT}),
                   "New Timeline", theme::RibbonColor::Purple);

  const auto travel =
      theme::AddPriceButton(offer, "EvolveView.unlockTimeLineBtn", MainButton(),
                            {.icon = "icons/timeline", .sound = theme::ClickSound::Silent});
  // A word fills the place of the price, since travelling has no fixed cost: OnUnlockTimeline
  // clears all the coins.
  travel.price.SetText("Travel");
  view.unlockTimeLineBtn = travel.button;
  // Both lines of advice stand in the same place, and the button's selected state chooses between
  // them. ViewsUnlockTimeLine sets that state from isWinMaxAge.
  auto& advice = theme::AddSelectView<ChangeActiveObject>(travel.button);
  advice.activeObjects = {AddAdvice(offer, "Start history over. Your coins stay behind.")};
  advice.disableObjects = {AddAdvice(offer, "Win the last battle of this timeline to travel.")};
  offer.SetActive(false);
}

}  // namespace

EvolveView& AddEvolveView(Node& parent) {
  auto& view = parent.AddRect("EvolveView", place::Fill()).Add<EvolveView>();
  view.ageData = AllTimelineData::GetInstance();
  RectTransform& content = theme::AddPopIn(view);
  LayOutEvolveOffer(view, content.AddRect("EvolveOffer", place::Fill()));
  LayOutTimelineOffer(view, content.AddRect("TimelineOffer", place::Fill()));
  view.infoAge = theme::AddButton(
      content, "EvolveView.infoAge", place::BottomRight({-50, 72}, {180, 136}),
      {.caption = "Ages", .color = theme::ButtonColor::Blue, .sound = theme::ClickSound::Silent});
  view.GetNode().SetActive(false);
  return view;
}
