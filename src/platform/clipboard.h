/// The system's clipboard, for the texts a player may want to paste elsewhere.
#pragma once

#include <string>

void SetClipboardText(const std::string& text);
