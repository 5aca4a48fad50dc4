/*
 * Builds the game from the lower layers up and registers its two scenes without starting one. The
 * media check stands first, so a missing file stops the start before anything is set up. Each
 * connection is made once the layer it leads to is ready.
 */
#include "app/game.h"

#include "app/battle_wiring.h"
#include "app/lobby_wiring.h"
#include "app/media_check.h"
#include "app/model_wiring.h"
#include "app/scenes.h"
#include "battle/battle_setup.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "framework/framework_setup.h"
#include "lobby/lobby_setup.h"
#include "local/local_services.h"
#include "model/model_setup.h"
#include "quorix/quorix_sdk.h"
#include "services/services_setup.h"

void SetUpGame(Runtime& run) {
  CheckMedia();
  SetUpFramework(run);
  SetUpModel(run);
  ConnectFrameworkToModel();

  InstallLocalServices();
  SetUpServices();
  quorix::InstallSdk(run);

  SetUpBattle();
  ConnectModelToBattle();

  SetUpLobby();
  ConnectLobby();

  Scenes::Register(FIRST_SCENE, BuildLoadingScene);
  Scenes::Register(MAIN_SCENE, BuildMainScene);
}
