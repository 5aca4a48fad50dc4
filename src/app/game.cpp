#include "app/game.h"

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "framework/framework_setup.h"
#include "local/attribution/local_advertising_id.h"
#include "local/attribution/local_attribution.h"
#include "platform/platform.h"
#include "quorix/quorix_sdk.h"

void SetUpGame(Runtime& run) {
  SetUpFramework(run);

  OutsideServices& services = Runtime::Host().services;
  services.advertisingId = std::make_unique<LocalAdvertisingId>();
  services.attribution = std::make_unique<LocalAttribution>();
  quorix::InstallSdk(run);

  Scenes::Register(FIRST_SCENE, [](Node&) {});
}
