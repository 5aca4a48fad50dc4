/// The SHA-1 digest as 40 lower-case hexadecimal digits. For deriving ids, not for security.
#pragma once

#include <string>
#include <string_view>

std::string Sha1Hex(std::string_view bytes);
