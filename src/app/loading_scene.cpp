#include "lobby/loading/loading_scene.h"

#include "app/scenes.h"
#include "framework/audio/audio_manager.h"
#include "framework/behaviours/fps_counter.h"
#include "framework/behaviours/keep_across_scenes_object.h"
#include "quorix/attribution/quorix_apps_flyer_and_adjust.h"
#include "services/services_setup.h"

namespace {

/// A phone game runs at 60 frames a second and keeps the screen awake while it is played.
FPS_Counter& AddFrameSettings(Node& root) {
  FPS_Counter& frames = AddFpsCounter(root);
  frames.isUseFRR = true;
  frames.frameRateTarget = 60;
  frames.isRequestDontSleep = true;
  return frames;
}

}  // namespace

void BuildLoadingScene(Node& root) {
  AddServiceObjects(root);
  quorix::QuorixSDKInit::AddAppsflyer(root);
  AddAudioManager(root).GetNode().Add<KeepAcrossScenesObject>();
  AddFrameSettings(root).GetNode().Add<KeepAcrossScenesObject>();
  AddLoadingScreen(root).sceneGame = MAIN_SCENE;
}
