/// The whole game, for tests of the screens on which the player spends coins and gems.
#pragma once

#include <string>
#include <vector>

#include "lobby/navigation/ui_manager.h"
#include "support/game_test.h"

class SpendingTest : public GameTest {
 protected:
  /// The first shown component of that class, or the one at that index.
  template <class T>
  static T& Shown(std::size_t index = 0) {
    return *AllShown<T>().at(index);
  }
  template <class T>
  static std::vector<T*> AllShown() {
    return Scenes::TreeRoot().GetAllInChildren<T>(Search::ActiveOnly);
  }

  /// The amounts of "Coin" or "Gem" that analytics has been told of.
  std::vector<float> Spent(const std::string& currency) const {
    std::vector<float> amounts;
    for (const Json& event : Events("earn_virtual_currency_" + currency)) {
      const Json& value = event["value"];
      amounts.push_back(value.is_string() ? std::stof(value.get<std::string>())
                                          : value.get<float>());
    }
    return amounts;
  }
};
