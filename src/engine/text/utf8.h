/// Characters to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

/// Takes the first character off a text that is not empty. A byte that starts no valid sequence
/// is taken alone, as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

void AppendUtf8(std::string& text, char32_t character);
