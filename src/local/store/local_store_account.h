#pragma once

#include <string>
#include <vector>

/// What the local store remembers of the player: local_store.json in the data folder. It is
/// written at once and apart from the save, as a store's server would keep it.
struct LocalStoreAccount {
  struct Payment {
    std::string transactionId;
    std::string productId;
  };

  int paymentCount = 0;
  std::vector<Payment> unconfirmed;

  /// Empty when the file is missing or damaged.
  static LocalStoreAccount Load();
  /// False when the disk refuses.
  bool Save() const;
};
