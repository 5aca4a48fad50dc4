/// Tells the player that the connection is lost. It has no way out but a retry that succeeds.
#pragma once

#include "framework/views/ui_popup.h"

class Button;

class NoInternetPopup : public UIPopup<NoInternetPopup> {
 public:
  Ref<Button> requestBtn;

  void RequestInternet();

 private:
  void Start() override;
  void OnDisable() override;

  Routine IECheckInternet();

  RoutineHandle _checkInternetCt;
};

void LayOutNoInternetPopup(NoInternetPopup& popup);
