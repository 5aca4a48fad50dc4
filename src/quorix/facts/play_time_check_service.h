/// Reports each stretch of play, from the launch or a continue to the next stop, as a session
/// record.
#pragma once

#include <cstdint>

namespace quorix {

class PlayTimeCheckService {
 public:
  static void Init();

  /// Unix seconds of the launch.
  static std::int64_t SessionStartTime();
};

}  // namespace quorix
