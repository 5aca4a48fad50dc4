/*
 * Each late update compares the text, the rectangle's size and the icon's active flag with those
 * of the last arrangement, and does nothing while all three are unchanged.
 */
#include "framework/widgets/amount_row.h"

#include <algorithm>

namespace {

constexpr float GAP = 8;

}  // namespace

void AmountRow::LateUpdate() {
  const bool hasIcon = icon->GetNode().IsActive();
  if (amount->GetText() == _text && GetRect().Size() == _size && hasIcon == _hadIcon) return;
  _text = amount->GetText();
  _size = GetRect().Size();
  _hadIcon = hasIcon;
  Arrange(hasIcon);
}

void AmountRow::Arrange(bool hasIcon) {
  const Vec2 iconSize(std::min(_size.y, tallestIcon));
  const float iconRoom = hasIcon ? iconSize.x + GAP : 0;
  const float textWidth = std::min(amount->PreferredSize().x + GAP, _size.x - iconRoom);
  // With a 300 by 40 rectangle, an active icon and text 92 wide, the icon takes 48 with its gap
  // and the text 100, so the icon starts at (300 - 48 - 100) / 2 = 76 and the text at 124.
  const float left = (_size.x - iconRoom - textWidth) / 2;
  icon->GetRect().SetPlacement(place::Left({left, 0}, iconSize));
  amount->GetRect().SetPlacement(place::Left({left + iconRoom, 0}, {textWidth, _size.y}));
}
