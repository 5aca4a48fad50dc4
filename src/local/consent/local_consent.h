#pragma once

#include <functional>
#include <string_view>

#include "local/local_screen.h"

class Button;
class CustomSelectButton;

/// What the player let the ads do with their data, purpose by purpose.
struct ConsentChoices {
  bool personalisedAds = false;
  bool measurement = false;
};

/// The form that stands in for the consent service's. As a real one, it takes all, none, or the
/// purposes that the player picks on its second step.
class LocalConsent : public LocalScreen {
 public:
  /// The answer is "accepted", "declined" or "chosen".
  using OnAnswered = std::function<void(std::string_view answer, ConsentChoices choices)>;

  Ref<RectTransform> choiceStep;
  Ref<Button> accept;
  Ref<Button> decline;
  Ref<Button> manage;

  Ref<RectTransform> manageStep;
  Ref<CustomSelectButton> personalisedAds;
  Ref<CustomSelectButton> measurement;
  Ref<Button> confirm;
  Ref<Button> back;

  static void Ask(OnAnswered onAnswered);

 private:
  void Awake() override;

  void ShowStep(bool isManaging);
  void Answer(std::string_view answer, ConsentChoices choices);

  OnAnswered _onAnswered;
};

void LayOutLocalConsent(LocalConsent& form);
