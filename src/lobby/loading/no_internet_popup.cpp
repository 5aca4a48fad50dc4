/*
 * A retry starts a fresh probe in StartUp and then waits behind the loading overlay until the
 * shared verdict turns true, which closes the popup.
 */
#include "lobby/loading/no_internet_popup.h"

#include "engine/ui/button.h"
#include "framework/overlays/loading.h"
#include "lobby/loading/start_up.h"

void NoInternetPopup::Start() {
  requestBtn->onClick.AddListener(this, &NoInternetPopup::RequestInternet);
}

void NoInternetPopup::OnDisable() {
  // When the whole scene is going, nothing is left to probe for.
  StartUp* startUp = StartUp::Existing();
  if (startUp && startUp->IsActiveAndEnabled()) startUp->RequestCheckInternet();
}

void NoInternetPopup::RequestInternet() {
  StartUp::Instance().RequestCheckInternet();
  // Stopping the earlier wait leaves a single routine to reach Close.
  _checkInternetCt.Stop();
  _checkInternetCt = StartRoutine(IECheckInternet());
}

Routine NoInternetPopup::IECheckInternet() {
  Loading::Open(true);
  co_await WaitUntil(StartUp::HasInternet);
  Close();
  Loading::Close();
}
