#pragma once

#include <string>

class Platform;

/// Opens the game's page in the device's store, or `url` in its place when that is not empty.
void OpenStorePage(Platform& host, const std::string& url = "");
