/// Random ids in the usual 36-character form, for any thread.
#pragma once

#include <string>
#include <string_view>

namespace quorix {

class Guid {
 public:
  /// Takes one draw of the run's random numbers, so later ids never shift the game's sequence.
  static void Seed();
  /// `subject` keeps apart the ids of runs that were handed the same seed and time.
  static std::string New(std::string_view subject);
  /// Always the same id for the same text.
  static std::string Of(std::string_view text);
};

}  // namespace quorix
