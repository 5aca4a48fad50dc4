/*
 * Passes the text to SDL, which expects UTF-8 and stops at the first null character.
 */
#include "platform/clipboard.h"

#include <SDL.h>

void SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }
