/// The colours, text styles and common icons of the interface. The colours are those of
/// `docs/art.md`; sizes are units of the 1080x1920 canvas.
#pragma once

#include <string_view>

#include "engine/text/text_style.h"

namespace theme {

inline constexpr Color OUTLINE = Color::Hex(0x3b2417);
inline constexpr Color CREAM = Color::Hex(0xfcecc9);
inline constexpr Color NIGHT = Color::Hex(0x262c50);
inline constexpr Color DIMMER = Color::Hex(0x10122a).WithAlpha(0.72f);

// For outlined text, and for tinting.
inline constexpr Color GOLD = Color::Hex(0xffc933);
inline constexpr Color GREEN = Color::Hex(0xb5f06a);
inline constexpr Color RED = Color::Hex(0xff6f61);
inline constexpr Color BLUE = Color::Hex(0x8cc4ff);
inline constexpr Color PURPLE = Color::Hex(0xdcb0ff);
inline constexpr Color GREY = Color::Hex(0xb4bfcc);

// For plain text on cream.
inline constexpr Color INK = Color::Hex(0x5a3820);
inline constexpr Color FAINT_INK = Color::Hex(0x8f6238);

/// White with a dark outline, so it reads on anything. Like every style, it shrinks to fit.
inline constexpr TextStyle LABEL{.size = 44, .outline = 0.1f, .outlineColor = OUTLINE};
inline constexpr TextStyle TITLE = LABEL.Sized(68);
inline constexpr TextStyle HEADING = LABEL.Sized(56);
inline constexpr TextStyle SMALL = LABEL.Sized(34);

/// Sentences on a panel or a cream card; these wrap.
inline constexpr TextStyle BODY{.size = 46, .color = INK, .wrap = true};
inline constexpr TextStyle NOTE = BODY.Sized(36).Colored(FAINT_INK);

inline constexpr std::string_view COIN = "icons/coin";
inline constexpr std::string_view GEM = "icons/gem";
inline constexpr std::string_view FOOD = "icons/food";

/// Makes the tags `<sprite index=0>`, 1 and 2 show the coin, the gem and the food.
void UseCurrencySpritesInTexts();

}  // namespace theme
