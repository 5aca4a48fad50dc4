/*
 * Fixes the order of the sprites that text tags index.
 */
#include "framework/theme/palette.h"

#include "engine/ui/text.h"

namespace theme {

void UseCurrencySpritesInTexts() {
  Text::SetInlineSprites({Sprite(COIN), Sprite(GEM), Sprite(FOOD)});
}

}  // namespace theme
