/// One screen's hold on the engine's time scale: the consent form's, or a battle popup's. The game
/// stands still while any hold is taken, and when the last is given back the scale is the one that
/// the first found. So a screen that closes gives back only what it took, and never sets the game
/// going behind another that still holds it.
#pragma once

class GamePause {
 public:
  /// A second take of the same hold changes nothing.
  void Take();
  /// Does nothing unless this hold is taken.
  void Release();

 private:
  bool _isTaken = false;
};
