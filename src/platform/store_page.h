/// Opens the game's page in the device's store, or `url` in its place when that is not empty.
#pragma once

#include <string>

class Platform;

void OpenStorePage(Platform& host, const std::string& url = "");
