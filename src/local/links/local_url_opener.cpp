/*
 * Sends web addresses to the wrapped opener, and others to the log and a sheet.
 */
#include "local/links/local_url_opener.h"

#include "local/links/local_link.h"
#include "platform/log.h"

void LocalUrlOpener::Open(const std::string& url) {
  if (url.empty()) return;
  // The prefix match is case-sensitive.
  if (url.starts_with("https://") || url.starts_with("http://")) return _device->Open(url);
  Log::Info("Nothing here opens {}", url);
  LocalLink::Display(url);
}
