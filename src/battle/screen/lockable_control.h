/// A control of the battle screen that the lobby may lock.
#pragma once

class RectTransform;

/// The lock goes on `holder`, which is active whenever the control's place is on the screen. It
/// hides `content`, which the battle itself never shows or hides.
struct LockableControl {
  RectTransform& holder;
  RectTransform& content;
};
