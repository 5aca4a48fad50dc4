#pragma once

#include <optional>
#include <string>

#include "platform/services/store_service.h"

/// A product as the local store lists it. A real store has its own list; this one goes by the
/// shop's catalogue, and takes the prices there for US dollars.
struct LocalListing {
  StoreProduct product;
  std::string title;
  std::string picture;  // the name of a sprite

  static std::optional<LocalListing> Of(const std::string& productId);
};
