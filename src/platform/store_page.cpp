/*
 * Falls back on a market address built from the app's id.
 */
#include "platform/store_page.h"

#include "platform/platform.h"

void OpenStorePage(Platform& host, const std::string& url) {
  host.urlOpener->Open(url.empty() ? "market://details?id=" + host.settings.app.id : url);
}
