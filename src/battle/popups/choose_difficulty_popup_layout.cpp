/*
 * Builds the boss dungeon popup from top to bottom: the card with the level and its step buttons,
 * two hollows for the reward and the keys, and the fight button. Each helper stores the nodes it
 * makes in the popup's references, which the popup's own code then fills, shows and hides. Figures
 * start out empty, as OnEnable writes them.
 */
#include "battle/popups/choose_difficulty_popup.h"
#include "framework/theme/theme.h"

namespace {

// Name and icon are all that differs between the two step buttons; the popup hides each one at its
// end of the range.
Button& AddStepButton(Node& parent, std::string name, const Placement& placement,
                      std::string_view icon) {
  return theme::AddButton(parent, std::move(name), placement,
                          {.icon = icon, .color = theme::ButtonColor::Blue});
}

void AddLevelChoice(ChooseDifficultyPopup& popup, Node& body) {
  RectTransform& card =
      theme::AddCard(body, "Level", place::TopBand(0, 430), theme::CardColor::Night);
  theme::AddGlow(card, "Glow", place::Top({0, 0}, {250, 250}), theme::PURPLE);
  theme::AddIcon(card, "Boss", place::Top({0, -34}, {180, 180}), "icons/tab_dungeon");
  theme::AddLabel(card, "Caption", place::Bottom({0, 160}, {400, 52}), "Difficulty",
                  theme::LABEL.Colored(theme::PURPLE));
  // The figure reaches 150 to either side of the middle. The step buttons, 130 wide and centred at
  // 240, begin at 175, which leaves 25 between them.
  popup.difficultyTxt =
      theme::AddLabel(card, "ChooseDifficultyPopup.difficultyTxt",
                      place::Bottom({0, 36}, {300, 120}), "", theme::TITLE.Sized(110));
  popup.reduceBtn = AddStepButton(card, "ChooseDifficultyPopup.reduceBtn",
                                  place::Bottom({-240, 40}, {130, 130}), "icons/arrow_left");
  popup.increaseBtn = AddStepButton(card, "ChooseDifficultyPopup.increaseBtn",
                                    place::Bottom({240, 40}, {130, 130}), "icons/arrow_right");
}

/// A hollow with a caption; gives the place for its figure.
RectTransform& AddFact(Node& body, const Placement& placement, std::string caption) {
  // The caption is the inset's name as well, so it is passed as a copy here and moved only into
  // the label.
  RectTransform& inset = theme::AddInset(body, caption, placement);
  theme::AddLabel(inset, "Caption", place::TopBand(14, 50, 20), std::move(caption),
                  theme::BODY.Sized(40));
  return inset.AddRect("Figure", place::BottomBand(20, 88, 24));
}

void AddFacts(ChooseDifficultyPopup& popup, Node& body) {
  // The level card is 430 high, so a top at 448 leaves a gap of 18 below it.
  Node& reward = AddFact(body, place::TopLeft({0, -448}, {376, 180}), "Reward");
  popup.rewardTxt = theme::AddAmount(reward, "ChooseDifficultyPopup.rewardTxt", place::Fill(),
                                     theme::GEM, theme::TITLE)
                        .text;

  Node& keys = AddFact(body, place::TopRight({0, -448}, {376, 180}), "Keys");
  // One place for both icons, as SetIconKey shows either the key or the ad. It spans -110 to -22,
  // and the figure beside it starts at 52 - 70 = -18.
  const Placement icon = place::Center({-66, 0}, {88, 88});
  popup.chestIcon = theme::AddIcon(keys, "Key", icon, "icons/key").GetNode();
  popup.adsIcon = theme::AddIcon(keys, "Ad", icon, "icons/ad").GetNode();
  popup.rewardOnChesTxt = theme::AddLabel(keys, "ChooseDifficultyPopup.rewardOnChesTxt",
                                          place::Center({52, 0}, {140, 88}), "", theme::TITLE);
}

void AddFightButton(ChooseDifficultyPopup& popup, Node& body) {
  const Placement spot = place::Bottom({0, 0}, {560, 160});
  // Silent, because Battle plays the click itself once it has found a key.
  popup.battleBtn = theme::AddButton(
      body, "ChooseDifficultyPopup.battleBtn", spot,
      {.caption = "Fight", .icon = "icons/tab_battle", .sound = theme::ClickSound::Silent});
  // A grey face over the whole button, with its own label as a child, so that switching this one
  // node swaps "Fight" for the notice. Battle checks the key again and doesn't depend on the cover
  // to stop a press.
  Node& cover = AddImage(popup.battleBtn->GetNode(), "NotEnoughKey", place::Fill(),
                         theme::ButtonSprite(theme::ButtonColor::Grey).Name())
                    .GetNode();
  theme::AddLabel(cover, "ChooseDifficultyPopup.notEnoughKey", place::Fill({24, 12, 24, 28}),
                  "New keys tomorrow");
  popup.notEnoughKey = cover;
}

}  // namespace

void LayOutChooseDifficultyPopup(ChooseDifficultyPopup& popup) {
  const auto frame = theme::AddPopupFrame(
      popup, {.title = "Boss Dungeon", .size = {900, 1010}, .ribbon = theme::RibbonColor::Purple});
  popup.closeBtn = frame.closeBtn;
  AddLevelChoice(popup, frame.body);
  AddFacts(popup, frame.body);
  AddFightButton(popup, frame.body);
}
