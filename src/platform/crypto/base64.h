/// Standard Base64 with padding and without line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string Base64Encode(std::string_view bytes);

/// Nothing when `text` is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);
