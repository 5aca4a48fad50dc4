/// Texts are UTF-8, but their length limits count 16-bit units, as a phone's keyboard does.
#pragma once

#include <string>
#include <string_view>

bool IsUtf8(std::string_view text);

/// Each malformed sequence becomes one replacement character.
std::u16string ToUtf16(std::string_view text);
