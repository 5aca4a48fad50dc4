/// The pointer of a run. The window or the driver reports what it does, in screen pixels; the
/// next frame begins by handing that to the objects under it.
#pragma once

#include "engine/core/geometry.h"

class Node;

class Input {
 public:
  static void Press(Vec2 pixel);
  static void Move(Vec2 pixel);
  static void Release();
  /// Ends a press without a click, as when the window loses the focus.
  static void Cancel();

  static bool IsPressed();
  static bool WasReleasedThisFrame();
  /// The control that was pressed last, if it still exists.
  static Node* Selected();

  /// The node whose handlers would hear a press there; null when there is none, or something
  /// without handlers covers it.
  static Node* ControlAt(Vec2 pixel);

 private:
  friend class Runtime;
  static void Deliver();
};
