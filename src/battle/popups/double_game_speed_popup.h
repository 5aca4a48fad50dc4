/// Offers to turn a fresh speed-up into the doubled one, for a second ad.
#pragma once

#include "framework/views/ui_popup.h"

class Button;

class DoubleGameSpeedPopup : public UIPopup<DoubleGameSpeedPopup> {
 public:
  Ref<Button> speedUpBtn;
  Ref<Button> closeBtn;

  void SpeedUp();

 private:
  void Start() override;
};

void LayOutDoubleGameSpeedPopup(DoubleGameSpeedPopup& popup);
