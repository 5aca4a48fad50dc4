#pragma once

#include <functional>

#include "local/local_screen.h"

class Button;
struct LocalListing;

/// The sheet that stands in for the store's payment screen.
class LocalStore : public LocalScreen {
 public:
  Ref<Button> buy;
  Ref<Button> cancel;

  static void Offer(const LocalListing& listing, std::function<void(bool isPaid)> onAnswer);
};

void LayOutLocalStore(LocalStore& sheet, const LocalListing& listing);
