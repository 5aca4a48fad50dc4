/// Finds how long an Ogg Vorbis file plays from its first and last page alone.
#pragma once

#include <optional>
#include <string_view>

/// In seconds; nothing when the bytes are not a whole Ogg Vorbis file.
std::optional<float> OggLength(std::string_view bytes);
