/*
 * Builds rich text by wrapping pieces in tags and by rewriting what lies between them. Numbers
 * inside a text go through FormatMoney and then ToColor, and line breaking measures words in
 * UTF-16 units. The input is only viewed, and each function returns a new string.
 */
#include "framework/text/rich_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/text/number_text.h"
#include "framework/text/text_parsing.h"
#include "framework/text/text_units.h"

namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::int64_t SHORT_FORM_FROM = 10000;

// Out-of-range channels are clamped, so each fits two hex digits; 0.5 gives 128, written as 80.
long ToByte(float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); }

}  // namespace

std::string StringUtils::ToBold(std::string_view text) { return fmt::format("<b>{}</b>", text); }

std::string StringUtils::ToColor(std::string_view text, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, text);
}

std::string StringUtils::ToColor(std::string_view text, Color color) {
  return ToColor(
      text, fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b)));
}

std::string StringUtils::CutNumberFromString(std::string_view text, std::string_view color) {
  std::string result;
  // Each pass starts on a digit and removes at least that digit, so the loop ends. A minus sign is
  // not part of a run and stays uncoloured.
  for (auto at = text.find_first_of(DIGITS); at != text.npos; at = text.find_first_of(DIGITS)) {
    result += text.substr(0, at);
    auto value = std::numeric_limits<std::int64_t>::max();  // stays when the run is too long
    // On overflow from_chars leaves value alone but still moves past the whole run of digits, so
    // no tail of it is read as another number.
    const char* end = std::from_chars(text.data() + at, text.data() + text.size(), value).ptr;
    result += ToColor(FormatMoney(value, SHORT_FORM_FROM), color);
    text.remove_prefix(end - text.data());
  }
  return result.append(text);
}

std::string StringUtils::ProcessStringLine(std::string_view text, int lineLength) {
  std::string result;
  int used = 0;
  for (const std::string_view word : SplitText(text, ' ')) {
    // Counted in UTF-16 units, since a Vietnamese letter can take several bytes in UTF-8.
    const int length = static_cast<int>(ToUtf16(word).size());
    if (used + length > lineLength) {
      result.append("<br>").append(word);
      used = length;
    } else if (used + length == lineLength) {
      result.append(word);
      used += length;
    } else {
      result.append(word).append(" ");
      used += length + 1;
    }
  }
  return result;
}
