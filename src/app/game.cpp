#include "app/game.h"

#include "app/model_wiring.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "framework/framework_setup.h"
#include "local/attribution/local_advertising_id.h"
#include "local/attribution/local_attribution.h"
#include "model/model_setup.h"
#include "platform/platform.h"
#include "quorix/quorix_sdk.h"

void SetUpGame(Runtime& run) {
  SetUpFramework(run);
  SetUpModel(run);
  ConnectFrameworkToModel();

  OutsideServices& services = Runtime::Host().services;
  services.advertisingId = std::make_unique<LocalAdvertisingId>();
  services.attribution = std::make_unique<LocalAttribution>();
  quorix::InstallSdk(run);

  Scenes::Register(FIRST_SCENE, [](Node&) {});
}
