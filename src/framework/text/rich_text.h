/// Puts the tags that `Text` understands around and into a text.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace StringUtils {

std::string ToBold(std::string_view text);
/// `color` as the tag takes it: "#5CD73A".
std::string ToColor(std::string_view text, std::string_view color);
std::string ToColor(std::string_view text, Color color);

/// Colours each run of digits and writes it as money.
std::string CutNumberFromString(std::string_view text, std::string_view color);
/// Breaks the text between words with "<br>".
std::string ProcessStringLine(std::string_view text, int lineLength);

}  // namespace StringUtils
