/// The services that come first when the game continues, and last when it stops.
#pragma once

namespace quorix {

/// Runs when the game continues, before every subscriber of that event.
class IPioneerService {
 public:
  virtual ~IPioneerService() = default;
  virtual void OnPreContinue() = 0;
};

/// Runs when the game stops, after every subscriber of that event.
class ITerminalService {
 public:
  virtual ~ITerminalService() = default;
  virtual void OnPostStop() = 0;
};

}  // namespace quorix
