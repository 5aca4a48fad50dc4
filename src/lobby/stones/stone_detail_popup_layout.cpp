/*
 * Builds the stone detail popup and binds its widgets to the popup's fields. The themed frame
 * supplies the title and both ways to close; the body holds the tile with the level and copies
 * beside it, then the lore, the bonuses and the upgrade button. The texts start empty or with a
 * placeholder, and the popup's Init fills them.
 */
#include "engine/animation/clip_player.h"
#include "framework/theme/theme.h"
#include "lobby/effects/reveal_effect.h"
#include "lobby/stones/stone_detail_popup.h"

namespace {

// The tile and its reveal effect are both sized by this. With its offset of 20 the tile ends at
// 320, above the lore that starts at 344.
constexpr float TILE = 300;

void LayOutStone(StoneDetailPopup& popup, Node& body) {
  popup.rarityTxt = theme::AddLabel(body, "StoneDetailPopup.rarityTxt",
                                    place::TopRight({0, -40}, {440, 60}), "", theme::HEADING);
  popup.currentLevelTxt = theme::AddLabel(body, "StoneDetailPopup.currentLevelTxt",
                                          place::TopRight({0, -124}, {440, 80}), "", theme::TITLE);
  const CopiesBar copies = AddCopiesBar(body, "StoneDetailPopup.currentAmountTxt",
                                        place::TopRight({-30, -226}, {380, 64}));
  popup.processLvImg = copies.fill;
  popup.currentAmountTxt = copies.amount;
  popup.iconLeveUp = copies.hint;

  const StoneTile tile = AddStoneTile(body, place::TopLeft({24, -20}, Vec2(TILE)));
  popup.stoneBgIconImg = tile.frame;
  popup.stoneIconImg = tile.shape;
  popup.miniIconIm = tile.miniIcon;
  popup.miniIconSprites = DefaultMiniIcons();
  popup.animUpgrade = AddRevealEffect(tile.root, TILE);
}

void LayOutUpgradeButton(StoneDetailPopup& popup, Node& body) {
  // Shared by the button and its cover, so the cover hides the button exactly.
  const Placement placement = place::Bottom({0, 0}, {480, 150});
  popup.upgradeBtn = theme::AddButton(body, "StoneDetailPopup.upgradeBtn", placement,
                                      {.caption = "Level Up", .sound = theme::ClickSound::Silent});
  Image& cover =
      AddImage(body, "Disabled", placement, theme::ButtonSprite(theme::ButtonColor::Grey).Name());
  // Added after the button, the cover lies on top, and as a raycast target it takes the taps meant
  // for the button.
  cover.raycastTarget = true;
  theme::AddLabel(cover.GetNode(), "Caption", place::Fill({30, 12, 30, 28}), "Need more copies");
  popup.upgradeBtnDisable = cover.GetNode();
}

}  // namespace

void LayOutStoneDetailPopup(StoneDetailPopup& popup) {
  // The title is bound to stoneNameTxt, so "Stone" stands only until Init sets the name.
  const auto frame = theme::AddPopupFrame(popup, {.title = "Stone",
                                                  .size = {940, 1060},
                                                  .ribbon = theme::RibbonColor::Purple,
                                                  .outsideName = "outBtnClose",
                                                  .titleName = "stoneNameTxt"});
  popup.stoneNameTxt = frame.title;
  popup.closeBtn = frame.closeBtn;
  popup.outBtnClose = frame.outsideBtn;

  popup.stoneDescriptionTalk =
      theme::AddLabel(frame.body, "StoneDetailPopup.stoneDescriptionTalk",
                      place::TopBand(344, 110, 20), "", theme::NOTE.Sized(42));
  // The lore above ends at 344 + 110 = 454, which leaves a gap of 16 before this card.
  Node& buffs =
      theme::AddCard(frame.body, "Buffs", place::TopBand(470, 216), theme::CardColor::Night);
  popup.stoneDescriptionTxt =
      theme::AddLabel(buffs, "StoneDetailPopup.stoneDescriptionTxt", place::Fill({36, 24, 36, 34}));
  LayOutUpgradeButton(popup, frame.body);
  // Comes last, so the stone and its upgrade effect are drawn over the rest of the body.
  LayOutStone(popup, frame.body);
}
