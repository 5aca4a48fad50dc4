/// A control that clicks. It takes taps on its whole rectangle through the graphic of its node,
/// and gives itself a transparent one when the node has none.
#pragma once

#include "engine/core/typed_signal.h"
#include "engine/input/pointer.h"

class Button : public Component, public PointerHandler {
 public:
  TypedSignal<> onClick;

  /// A button that is not interactable is drawn dimmed and still covers what is beneath it.
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
  /// False also inside a canvas group that is not interactable.
  bool IsInteractable() const;
  /// A canvas group stops the clicks but not the look, so a popup fades out in its own colours.
  bool IsDimmed() const { return !_isInteractable; }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Awake() override;

  bool _isInteractable = true;
};
