/// A button for a developer to try things out with. No screen of the game has one.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/button.h"

class TestButton : public Component {
 private:
  void Start() override {
    GetNode().GetOrAdd<Button>().onClick.AddListener(this, &TestButton::Try);
  }
  void Try() {}
};
