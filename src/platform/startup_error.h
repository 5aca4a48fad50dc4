/// The game cannot start. The message is one line that says what is wrong and where; `main` prints
/// it and exits with 2.
#pragma once

#include <stdexcept>

class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
