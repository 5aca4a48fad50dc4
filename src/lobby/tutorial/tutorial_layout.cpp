/*
 * Builds the node trees of the tutorial's guides and wires their nodes into the components.
 * AddTutorial hangs the spotlight, the arrow and the text panel on one full-screen root and hands
 * the controller its data from the catalogues. The three start inactive, and both guides get their
 * bouncing hand here, measured against that root. AddTutorialFocusItem builds a separate tree with
 * a spotlight of its own, which has no bouncing hand, and an unturned hand that is moved along a
 * path.
 */
#include "framework/theme/theme.h"
#include "framework/widgets/idle_clips.h"
#include "lobby/tutorial/focus_item.h"
#include "lobby/tutorial/pointing_hand.h"
#include "lobby/tutorial/text_tutorial.h"
#include "lobby/tutorial/tutorial_controller.h"
#include "lobby/tutorial/tutorial_focus_item.h"
#include "model/ages/timeline_data.h"

namespace {

constexpr Color SHADE = theme::DIMMER.WithAlpha(0.85f);
constexpr Vec2 HAND_SIZE{156, 191};
/// From the middle of the hand's picture to its fingertip.
constexpr Vec2 FINGERTIP{-16, 90};
// Goes both to the hand as its bob and to the clip that plays the motion, so the two cannot
// differ.
constexpr float BOUNCE_HEIGHT = 54;
constexpr float BOUNCE_TIME = 0.76f;  // seconds

RectTransform& AddPoint(Node& parent, std::string name) {
  return parent.AddRect(std::move(name), place::Sized({0, 0}));
}

RectTransform& AddHiddenLayer(Node& parent, std::string name) {
  RectTransform& layer = parent.AddRect(std::move(name), place::Fill());
  layer.SetActive(false);
  return layer;
}

/// Points at a control that its guide serves, from the side that `PointingHand` chooses.
void AddBouncingHand(TutorialGuide& guide, Node& parent, RectTransform& screen) {
  RectTransform& rest = AddPoint(parent, "Pointer");
  auto& hand = rest.Add<PointingHand>();
  hand.screen = screen;
  hand.bob = BOUNCE_HEIGHT;
  guide.hand = hand;
  // The clip plays on a child, so it does not overwrite the place of the node that carries
  // PointingHand.
  RectTransform& bounce = AddPoint(rest, "Bounce");
  PlayWhileShown(bounce, BobClip("bounce", bounce, BOUNCE_HEIGHT, BOUNCE_TIME));
  // The half turn carries the fingertip from (-16, 90) to (16, -90) off the picture's middle; with
  // the middle itself placed at (-16, 90), the tip lands on the point's origin.
  theme::AddIcon(bounce, "Hand", place::Center(FINGERTIP, HAND_SIZE), "ui/pointer")
      .GetNode()
      .SetLocalRotation(180);
}

/// Grows inward from the edge of the screen that runs between the two anchors.
RectTransform& AddCover(Node& parent, Vec2 anchorMin, Vec2 anchorMax) {
  // The pivot is the middle of the edge: anchors (0, 0) and (0, 1) give (0, 0.5), so a wider left
  // cover spreads to the right from the screen's border.
  const Placement edge{anchorMin, anchorMax, (anchorMin + anchorMax) / 2.f};
  Image& cover = AddImage(parent, "Cover", edge, "");
  cover.SetColor(SHADE);
  return cover.GetRect();
}

TutorialArrow& AddArrow(RectTransform& parent) {
  RectTransform& root = AddPoint(parent, "TutorialArrow");
  root.SetActive(false);
  auto& arrow = root.Add<TutorialArrow>();
  arrow.arrowTrs = AddPoint(root, "Tip");
  AddBouncingHand(arrow, *arrow.arrowTrs, parent);
  return arrow;
}

}  // namespace

FocusItem& AddFocusItem(Node& parent) {
  RectTransform& root = AddHiddenLayer(parent, "FocusItem");
  auto& focus = root.Add<FocusItem>();
  focus.holderTrs = root;

  RectTransform& shade = root.AddRect("Shade", place::Fill());
  focus.group = shade.Add<CanvasGroup>();
  focus.leftTrs = AddCover(shade, {0, 0}, {0, 1});
  focus.rightTrs = AddCover(shade, {1, 0}, {1, 1});
  focus.upTrs = AddCover(shade, {0, 1}, {1, 1});
  focus.downTrs = AddCover(shade, {0, 0}, {1, 0});

  focus.focusTrs = AddPoint(root, "Hole");
  AddImage(*focus.focusTrs, "Ring", place::Fill(-28), "ui/spotlight");
  return focus;
}

TextTutorial& AddTextTutorial(Node& parent) {
  RectTransform& root = AddHiddenLayer(parent, "TextTutorial");
  auto& panel = root.Add<TextTutorial>();
  RectTransform& bubble = AddImage(root, "Bubble", place::Sized({860, 270}), "ui/bubble").GetRect();
  panel.textTrs = bubble;
  panel.textGroup = bubble.Add<CanvasGroup>();

  Node& tile =
      theme::AddCard(bubble, "Tile", place::Left({30, 8}, {190, 196}), theme::CardColor::Blue);
  theme::AddIcon(tile, "Adviser", place::Bottom({0, 18}, {172, 172}), "unit_icons/clubman");
  // Starts at 246, clear of the tile, which ends at 30 + 190 = 220, and ends at 826 of the
  // bubble's 860.
  panel.mainText =
      theme::AddLabel(bubble, "TextTutorial.mainText", place::TopLeft({246, -30}, {580, 68}), "",
                      theme::HEADING.Colored(theme::GOLD).Aligned(Align::Left));
  panel.descriptionTxt =
      theme::AddLabel(bubble, "TextTutorial.descriptionTxt", place::Fill({250, 104, 34, 46}), "",
                      theme::BODY.Sized(42).Aligned(Align::Left));
  return panel;
}

TutorialFocusItem& AddTutorialFocusItem(Node& parent) {
  RectTransform& root = AddHiddenLayer(parent, "TutorialFocusItem");
  auto& item = root.Add<TutorialFocusItem>();
  item.focusItem = AddFocusItem(root);

  RectTransform& texts = root.AddRect("Texts", place::TopBand(theme::HEADER_HEIGHT, 200, 60));
  item.textGroup = texts.Add<CanvasGroup>();
  item.textGroup->SetAlpha(0);
  item.mainTitleTxt = theme::AddLabel(texts, "TutorialFocusItem.mainTitleTxt",
                                      place::TopBand(0, 90), "", theme::TITLE);
  item.descriptionTxt =
      theme::AddLabel(texts, "TutorialFocusItem.descriptionTxt", place::BottomBand(0, 100));

  item.arrow = AddPoint(root, "Arrow");
  item.arrowGroup = item.arrow->Add<CanvasGroup>();
  // The picture is not turned here, so the offset is negated: the middle at (16, -90) puts the tip
  // at the origin.
  theme::AddIcon(*item.arrow, "Hand", place::Center(-FINGERTIP, HAND_SIZE), "ui/pointer");
  return item;
}

TutorialController& AddTutorial(Node& holder) {
  RectTransform& root = holder.AddRect("TutorialController", place::Fill());
  auto& controller = root.Add<TutorialController>();
  AllTutorialData& catalogue = AllTutorialData::GetInstance();
  // A view into the catalogue's vector, not a copy: step progress is written there, and resizing
  // the vector would leave the view dangling.
  controller.tutorials = catalogue.tutorials;
  controller.currentUnlockDungeon = catalogue.currentUnlockDungeon;
  controller.timelineData = &AllTimelineData::GetInstance().timelineDataLst.front();

  controller.focusItem = AddFocusItem(root);
  AddBouncingHand(*controller.focusItem, controller.focusItem->FocusTrs(), root);
  controller.arrow = AddArrow(root);
  controller.textPanel = AddTextTutorial(root);
  return controller;
}
