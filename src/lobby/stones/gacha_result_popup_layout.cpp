/*
 * Builds the node tree of the summon result popup and hands its parts to the popup's fields. The
 * slot is not built as part of the tree but registered as a template, which the popup spawns once
 * for each stone. The shake, the title, the slots and the description share one panel, while the
 * backdrop and the button hang on the frame around it.
 */
#include "engine/animation/clip_player.h"
#include "framework/theme/theme.h"
#include "framework/views/animations/clip_animation.h"
#include "framework/widgets/punch_scale.h"
#include "lobby/effects/reveal_effect.h"
#include "lobby/stones/gacha_result_popup.h"
#include "lobby/stones/gacha_stone_item.h"

namespace {

/// Opens over the popup that has handed out the stones.
constexpr int PRIORITY = 2 * PopupData::DEFAULT_PRIORITY;
constexpr float TILE = 216;
// The sway is back at 0 after 0.42 s, so the panel rests for 0.13 s before the event at the end of
// the clip lets the next stone come.
constexpr float SHAKE_TIME = 0.55f;  // seconds

Node& AddNewTag(Node& tile) {
  Node& tag = theme::AddPlate(tile, "New", place::Bottom({0, -10}, {130, 50}), Color::Hex(0xee4b40))
                  .GetNode();
  theme::AddLabel(tag, "GachaStoneItem.newIcon", place::Fill(4), "NEW", theme::SMALL);
  return tag;
}

void LayOutSlot(RectTransform& root) {
  root.SetPlacement(place::Sized(Vec2(TILE)));
  auto& slot = root.Add<GachaStoneItem>();
  // Twice the tile's size, so the glow reaches 108 beyond each side of the tile, which is added
  // after it and covers its middle.
  slot.outline = theme::AddGlow(root, "Outline", place::Sized(Vec2(TILE * 2)));
  const StoneTile tile = AddStoneTile(root, place::Fill());
  slot.imgBackground = tile.frame;
  slot.imgAvatar = tile.shape;
  slot.miniIconIm = tile.miniIcon;
  slot.miniIconSprites = DefaultMiniIcons();
  slot.newIcon = AddNewTag(tile.root);
  slot.anim = AddRevealEffect(tile.root, TILE);
}

void AddShake(GachaResultPopup& popup, RectTransform& panel) {
  const ClipChannel sway{
      [&panel](float x) {
        // The vertical move is a third of the horizontal one: the key of 24 puts the panel at {24,
        // 8}.
        panel.SetAnchoredPosition({x, x / 3});
      },
      {{0, 0}, {0.05f, -26}, {0.11f, 24}, {0.18f, -18}, {0.25f, 13}, {0.33f, -7}, {0.42f, 0}}};
  auto& callBack = panel.Add<AnimationCallBack>();
  popup.animCallBack = callBack;
  popup.shakeAnim = panel.Add<ClipPlayer>();
  // The popup plays the clip by this name, and its reveal waits for the event. Without the event,
  // the first shaken stone would hold the routine for good and the popup would never become
  // complete.
  popup.shakeAnim->clips = {
      {.name = std::string(GachaResultPopup::SHAKE_CLIP),
       .duration = SHAKE_TIME,
       .channels = {sway},
       .events = {{SHAKE_TIME, [&callBack] { callBack.OnCompleteAnimation(); }}}}};
}

void LayOutDescription(GachaResultPopup& popup, Node& panel) {
  // A single stone is centred 150 above the middle of the slots, which is itself at 40, and
  // measures about 410 at scale 1.9. It ends near -15, clear of this card's top edge at -115.
  RectTransform& card = theme::AddCard(panel, "Description", place::Center({0, -260}, {860, 290}),
                                       theme::CardColor::Night);
  card.Add<ScaleUnitAnimation>().scaleOnEnableData.emplace();
  popup.stoneDetail = card;
  popup.stoneNameTxt =
      theme::AddLabel(card, "GachaResultPopup.stoneNameTxt", place::TopBand(30, 70, 40), "",
                      theme::HEADING.Colored(theme::GOLD));
  popup.stoneInfoTxt =
      theme::AddLabel(card, "GachaResultPopup.stoneInfoTxt", place::Fill({40, 104, 40, 40}));
}

}  // namespace

void LayOutGachaResultPopup(GachaResultPopup& popup) {
  popup.priority = PRIORITY;
  popup.gachaItem = Template::Ui("GachaStoneItem", LayOutSlot);
  RectTransform& frame = theme::AddBarePopupFrame(popup);
  // Without a panel, the stones need the whole night behind them: through any less, the stone
  // screen's bright "No stones yet" reads on between the stone and its description.
  popup.GetNode().GetInChildren<Image>()->SetAlpha(1);
  theme::AddGlow(frame, "Rays", place::Center({0, 60}, {1500, 1500}),
                 theme::PURPLE.WithAlpha(0.3f));
  AddGlitter(frame, 1000, 1200);

  // The shake moves this panel alone; the rays, the glitter and the button are children of the
  // frame and keep still.
  RectTransform& panel = frame.AddRect("Panel", place::Fill());
  AddShake(popup, panel);
  theme::AddRibbon(panel, "Title", place::Center({0, 620}, {760, theme::RIBBON_HEIGHT}), "You Got",
                   theme::RibbonColor::Purple);
  // A row of four spans 3 * 250 + 216 = 966 and fits the width. Three rows need 750 of the height,
  // while four would need 1000 and be scaled to 0.96.
  popup.content = panel.AddRect("Slots", place::Center({0, 40}, {1040, 960}));
  popup.content->Add<GachaSlotLayout>();
  LayOutDescription(popup, panel);
  popup.outCloseBtn =
      theme::AddButton(frame, "GachaResultPopup.outCloseBtn", place::Center({0, -580}, {460, 150}),
                       {.caption = "Continue", .sound = theme::ClickSound::Silent});
}
