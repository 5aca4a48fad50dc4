/// The base of popups and full screens. A view opens and closes through the animation on its own
/// node, and a closed view is hidden, never destroyed.
#pragma once

#include <functional>

#include "engine/scene/rect_transform.h"
#include "framework/views/animations/animation.h"

class IView {
 public:
  virtual ~IView() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

class IAnimate {
 public:
  virtual ~IAnimate() = default;
  virtual void OnOpen() = 0;
  virtual void OnStop() = 0;
  virtual void OnClose(std::function<void()> onComplete) = 0;
};

class UIBaseView : public Component, public IView, public IAnimate {
 public:
  void Open() final { OnOpen(); }
  /// Plays the close sound too.
  void Close() final;

  void OnOpen() override;
  void OnStop() final { Anim().OnStop(); }
  void OnClose(std::function<void()> onComplete) override;

  /// The node's animation; a node without one is given a `UIDefaultAnimation`.
  IAnimation& Anim();

 protected:
  void ShowInFront();
  /// Plays the closing, then logs it, hides the node and calls `onComplete`, which may be empty.
  void ReverseAndHide(std::function<void()> onComplete);

 private:
  Ref<IAnimation> _anim;
};
