#pragma once

#include <functional>
#include <string>

#include "local/local_screen.h"

class Button;
class Image;

/// Base of the small sheets that only tell the player something, as a phone's own sheet would. One
/// closes by itself once its bar has run down, or at a tap anywhere, and then lets whatever showed
/// it go on.
class LocalNotice : public LocalScreen {
 public:
  static constexpr double DURATION = 3;  // seconds

  /// The whole screen.
  Ref<Button> close;
  Ref<Image> progress;

 protected:
  template <class T>
  static T& Post(std::function<void(T&)> layOut, std::function<void()> onClosed) {
    T& notice = Show<T>(std::move(layOut));
    notice._onClosed = std::move(onClosed);
    return notice;
  }

 private:
  void Awake() override;
  void Update() override;

  void End();

  std::function<void()> _onClosed;
  double _shownAt = 0;
};

struct NoticeLook {
  /// On the ribbon.
  std::string title;
  std::string message;
};

/// Lays out the sheet, and gives the part of it above the message that the notice fills.
RectTransform& LayOutLocalNotice(LocalNotice& notice, const NoticeLook& look);
