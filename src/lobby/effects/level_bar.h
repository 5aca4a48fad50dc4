/// The way to a next level, as stones, summons and boosters all show it.
#pragma once

class Image;
class Text;

/// Fills the bar by the share, under a text such as "3/5".
void ShowLevelBar(Image& fill, Text& text, int amount, int needed);
/// A full bar that says "MAX".
void ShowTopLevelBar(Image& fill, Text& text);

/// `record` is a blessing's or the VIP booster's.
void ShowCardProgress(Image& fill, Text& text, const auto& record) {
  if (record.IsMax()) return ShowTopLevelBar(fill, text);
  ShowLevelBar(fill, text, record.currentAmount, record.NextExp());
}
