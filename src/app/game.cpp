#include "app/game.h"

#include "app/model_wiring.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "framework/framework_setup.h"
#include "local/local_services.h"
#include "model/model_setup.h"
#include "quorix/quorix_sdk.h"
#include "services/services_setup.h"

void SetUpGame(Runtime& run) {
  SetUpFramework(run);
  SetUpModel(run);
  ConnectFrameworkToModel();

  InstallLocalServices();
  SetUpServices();
  quorix::InstallSdk(run);

  Scenes::Register(FIRST_SCENE, AddServiceObjects);
}
