/// Keeps an icon and the text to its right together in the middle of their rectangle, however
/// long the text is. A text too long for the rectangle shrinks.
#pragma once

#include <limits>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

class AmountRow : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> amount;
  /// The icon is as tall as the rectangle, up to this.
  float tallestIcon = std::numeric_limits<float>::max();

 private:
  void LateUpdate() override;
  void Arrange(bool hasIcon);

  // What the row was last arranged for.
  std::string _text;
  Vec2 _size{0, 0};
  bool _hadIcon = false;
};
