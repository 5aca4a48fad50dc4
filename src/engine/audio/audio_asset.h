/// What a run knows of one sound file without decoding it.
#pragma once

#include <filesystem>
#include <string>

struct AudioAsset {
  std::string name;
  std::filesystem::path path;
  float length = 0;  // seconds
};
