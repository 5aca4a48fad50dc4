/// Announces, at the end of each frame in which the finger was lifted, the control that was
/// pressed last; that may be none.
#pragma once

#include "engine/core/per_run.h"
#include "engine/core/typed_signal.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

class EventSystemEvents : public Component {
 public:
  static TypedSignal<Node*>& OnSelectionUpdated() { return PerRun<SelectionSignal>(); }

 private:
  struct SelectionSignal : TypedSignal<Node*> {};

  void LateUpdate() override {
    if (Input::WasReleasedThisFrame()) OnSelectionUpdated().Dispatch(Input::Selected());
  }
};
