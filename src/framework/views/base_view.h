/// The base of the lobby's tab screens. One is shown with a pop-in and hidden at once; it takes no
/// part in the stacking of popups or the history of screens.
#pragma once

#include <functional>

#include "engine/scene/rect_transform.h"

class CustomSelectButton;
class UIScaleAnimation;

class BaseView : public Component {
 public:
  Ref<UIScaleAnimation> anim;

  /// Shows the screen and refreshes what is on it.
  virtual void ShowViews() = 0;

  /// Does nothing when the screen's node is active already.
  void Open();
  /// Replays the pop-in on a shown screen too.
  void OpenAgain() { OnOpen(); }
  void Close() { OnClose(); }

  void OnOpen();
  void OnClose();
  void OnStop();
};

/// A tab: its button and its screen.
struct ViewWithButton {
  Ref<CustomSelectButton> btn;
  Ref<BaseView> view;
};
