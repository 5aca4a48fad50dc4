/// How the dungeon's keys are shown: only the kind that the next win would use up is counted.
#pragma once

#include <string>

/// The free keys are gone, but keys for an ad are left.
bool NextKeyNeedsAd();
/// "1/2".
std::string KeysLeftText();
