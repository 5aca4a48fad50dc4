/// A base for components that need the screen they are part of. `T` is the derived class itself.
#pragma once

#include "engine/scene/node.h"

template <class TItem, class TScreen>
class IInitable {
 public:
  virtual ~IInitable() = default;
  virtual TItem* Init(TScreen& screen) = 0;
};

class UIReferenceScreenBase : public Component {};

template <class T, class TScreen>
class UIReferenceScreen : public UIReferenceScreenBase, public IInitable<T, TScreen> {
 public:
  /// The screen that was set, or else the nearest one on this node or above it.
  virtual TScreen* Screen() {
    if (!_screen) _screen = GetNode().template GetInParents<TScreen>();
    return _screen.Get();
  }
  virtual void SetScreen(TScreen* screen) { _screen = screen; }

  T* Init(TScreen& screen) override {
    _screen = screen;
    return dynamic_cast<T*>(this);
  }

 private:
  Ref<TScreen> _screen;
};
