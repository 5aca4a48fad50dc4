/*
 * Passes an address to SDL if its scheme is allowed; the caller learns of no failure, which is
 * only logged.
 */
#include "platform/url_opener.h"

#include <SDL.h>

#include "platform/log.h"

void SystemUrlOpener::Open(const std::string& url) {
  if (url.empty()) return;
  // The comparison is case-sensitive, so a scheme in capitals is refused.
  if (!url.starts_with("https://") && !url.starts_with("http://") &&
      !url.starts_with("market://")) {
    Log::Warning("Refused to open {}", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
  }
}
