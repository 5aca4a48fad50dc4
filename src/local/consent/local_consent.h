#pragma once

#include <functional>

#include "local/local_screen.h"

class Button;

/// The form that stands in for the consent service's.
class LocalConsent : public LocalScreen {
 public:
  Ref<Button> accept;

  static void Ask(std::function<void()> onAccepted);
};

void LayOutLocalConsent(LocalConsent& form);
