#include "lobby/loading/loading_scene.h"

#include "app/scenes.h"
#include "framework/audio/audio_manager.h"
#include "framework/behaviours/keep_across_scenes_object.h"
#include "quorix/attribution/quorix_apps_flyer_and_adjust.h"
#include "services/services_setup.h"

void BuildLoadingScene(Node& root) {
  AddServiceObjects(root);
  quorix::QuorixSDKInit::AddAppsflyer(root);
  AddAudioManager(root).GetNode().Add<KeepAcrossScenesObject>();
  AddLoadingScreen(root).sceneGame = MAIN_SCENE;
}
