/*
 * Builds the widgets of a stone's picture and of its copies bar, and returns references to the
 * parts that the caller fills in later.
 */
#include "framework/theme/theme.h"
#include "lobby/stones/stone_tile.h"

MiniIconSprites DefaultMiniIcons() { return {Sprite("icons/sword"), Sprite("icons/heart")}; }

StoneTile AddStoneTile(Node& parent, const Placement& placement) {
  Image& frame = theme::AddIcon(parent, "Tile", placement, "");
  RectTransform& root = frame.GetRect();
  // Fractions of the tile, so both scale with it. The sign overhangs two edges by 3%, about 6
  // units on a tile of 212.
  return {root, frame,
          theme::AddIcon(root, "Shape", place::Span({0.18f, 0.2f}, {0.82f, 0.84f}), ""),
          theme::AddIcon(root, "Sign", place::Span({-0.03f, 0.73f}, {0.27f, 1.03f}), "")};
}

CopiesBar AddCopiesBar(Node& parent, std::string amountName, const Placement& placement) {
  Image& fill = theme::AddProgressBar(parent, "Copies", placement);
  Node& track = *fill.GetNode().Parent();
  // Taken as the bar's height, so the placement needs a fixed one. A height of 30 gives text of
  // size 21 and an arrow of 39, taller than the bar.
  const float height = placement.sizeDelta.y;
  Text& amount = theme::AddLabel(track, std::move(amountName), place::Fill({30, 0, 30, 0}), "",
                                 theme::LABEL.Sized(height * 0.7f));
  const Placement end = place::Right({height / 3, height / 6}, Vec2(height * 1.3f));
  return {fill, amount, theme::AddIcon(track, "LevelUp", end, "icons/arrow_up").GetNode()};
}
