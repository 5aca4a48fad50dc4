/*
 * Runs the two steps of the consent form: its buttons switch between the steps or end the form
 * with an answer, and the ticks are read only on confirming.
 */
#include "local/consent/local_consent.h"

#include "engine/ui/button.h"
#include "framework/widgets/custom_select_button.h"

namespace {

void Flip(CustomSelectButton& toggle) { toggle.SetIsSelect(!toggle.IsSelect()); }

}  // namespace

void LocalConsent::Ask(OnAnswered onAnswered) {
  Show<LocalConsent>(LayOutLocalConsent)._onAnswered = std::move(onAnswered);
}

void LocalConsent::Awake() {
  accept->onClick.AddListener(this, [this] { Answer("accepted", {true, true}); });
  // The empty braces leave both choices false.
  decline->onClick.AddListener(this, [this] { Answer("declined", {}); });
  manage->onClick.AddListener(this, [this] { ShowStep(true); });
  back->onClick.AddListener(this, [this] { ShowStep(false); });
  confirm->onClick.AddListener(this, [this] {
    Answer("chosen", {personalisedAds->IsSelect(), measurement->IsSelect()});
  });
  for (const Ref<CustomSelectButton>& purpose : {personalisedAds, measurement}) {
    // Both start unticked, so confirming straight away answers "chosen" with neither purpose
    // allowed.
    purpose->SetIsSelect(false);
    // Captures a copy of the Ref, as the list it comes from ends with the loop.
    purpose->onClick.AddListener(this, [purpose] { Flip(*purpose); });
  }
  ShowStep(false);
}

void LocalConsent::ShowStep(bool isManaging) {
  choiceStep->SetActive(!isManaging);
  manageStep->SetActive(isManaging);
}

void LocalConsent::Answer(std::string_view answer, ConsentChoices choices) {
  Dismiss();
  _onAnswered(answer, choices);
}
