/*
 * Shows the sheet first, then fills in the label that its layout leaves empty.
 */
#include "local/links/local_link.h"

#include "engine/ui/text.h"

void LocalLink::Display(const std::string& url) {
  Post<LocalLink>(LayOutLocalLink, nullptr).address->SetText(url);
}
