/*
 * Builds the loading screen with its LoadingScene component and, for a pre-check that ends too
 * late for it, a separate canvas with the update popup. AddLoadingScreen fills in the texts, bar,
 * popup and asset groups that the component's routines work with.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "framework/theme/theme.h"
#include "lobby/loading/loading_scene.h"
#include "services/remote/force_update_popup.h"

namespace {

constexpr int LATE_UPDATE_LAYER = 1;

}  // namespace

LoadingScene& AddLoadingScreen(Node& sceneRoot) {
  RectTransform& canvas = AddCanvas(sceneRoot, "Canvas");
  auto& scene = canvas.Add<LoadingScene>();
  // Download adds up the sizes of these groups for the bar and fetches them in this order.
  scene.preloadingKeys = {"art", "rigs", "sounds", "data"};
  AddImage(canvas, "Title", place::Fill(), "scenes/title").fit = ImageFit::Cover;

  RectTransform& frame = theme::AddCard(canvas, "BarFrame", place::Bottom({0, 170}, {900, 124}),
                                        theme::CardColor::Night);
  scene.imProgress = theme::AddProgressBar(frame, "LoadingScene.imProgress",
                                           place::Fill({96, 24, 26, 34}), theme::BarColor::Gold);
  theme::AddGlow(frame, "Glow", place::Left({-104, 10}, {280, 280}), Color::White());
  theme::AddIcon(frame, "Crystal", place::Left({-49, 10}, {170, 170}), "icons/crystal");
  scene.txtProgress = theme::AddLabel(canvas, "LoadingScene.txtProgress",
                                      place::Bottom({0, 90}, {400, 70}), "0%", theme::HEADING);

  TextStyle status = theme::HEADING;
  status.verticalAlign = VerticalAlign::Bottom;
  // Starts with the text that UpdateLoadingText writes at step 0, so nothing changes when the
  // routine begins.
  scene.txtLoading = theme::AddLabel(canvas, "LoadingScene.txtLoading",
                                     place::Bottom({0, 316}, {900, 140}), "Loading.", status);
  scene.forceUpdatePopup = AddForceUpdatePopup(canvas);
  return scene;
}

ForceUpdatePopup& AddLateUpdatePopup() {
  RectTransform& canvas = AddCanvas(Scenes::ActiveRoot(), "UpdateCanvas", LATE_UPDATE_LAYER);
  // The active scene may still be the loading scene, whose end would otherwise take the popup with
  // it.
  Scenes::Keep(canvas);
  return AddForceUpdatePopup(canvas);
}
