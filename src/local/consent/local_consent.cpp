#include "local/consent/local_consent.h"

#include "engine/ui/button.h"

void LocalConsent::Ask(std::function<void()> onAccepted) {
  LocalConsent& form = Show<LocalConsent>(LayOutLocalConsent);
  form.accept->onClick.AddListener(&form, [&form, onAccepted] {
    form.Dismiss();
    onAccepted();
  });
}
