#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "framework/numbers/kr_number.h"

/// Small components that turn what the player does into analytics events.

/// Logs the clicks of the button on its node, two frames late.
class AutoLogEvent : public Component {
 public:
  std::string eventName;

 private:
  void Start() override;
};

/// Logs every click on its node at once.
class EventButton : public Component, public PointerHandler {
 public:
  std::string eventName;

  void OnPointerClick(const PointerEvent& event) override;
};

/// Listeners that log a change of the coins or the gems.
class VirtualMoneyChange : public Component {
 public:
  void OnCoinChange(KRNumber amount);
  void OnGemChange(KRNumber amount);
};
