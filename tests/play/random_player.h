/// A player who does not know what they are doing: taps, holds, drags, waits, pauses and restarts
/// by the dice, with a liking for controls not tried yet. Whatever must never happen to a player
/// throws `DriverError`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "play/driver/sight.h"
#include "play/replay.h"

class RandomPlayer {
 public:
  RandomPlayer(Driver& game, Replay& replay, std::uint64_t seed)
      : _game(game), _replay(replay), _random(seed) {}

  /// One input, or a few that belong together.
  void Act();
  /// Leaves whatever is open, as a sensible player would, until a battle could be started.
  void FindWayHome();

  int InputCount() const { return _inputCount; }
  /// How many different controls it has come across.
  int ControlCount() const { return static_cast<int>(_tapCounts.size()); }

 private:
  void TapControl();
  void TapAnywhere();
  void TapAgainAndAgain();
  void Hold();
  void Drag();
  void Wait();
  void Fight();
  void Pause();
  void Restart();

  /// Any pixel when no control can be reached.
  Vec2 PickControl();
  Vec2 PickPixel();
  void Input(const std::string& command);
  void Input(std::string_view verb, Vec2 pixel);
  void WaitSeconds(float seconds);
  void CheckTimeGoesOn();

  Driver& _game;
  Replay& _replay;
  RandomSource _random;
  std::map<std::string, int> _tapCounts;  // by the control's name
  int _inputCount = 0;
};
