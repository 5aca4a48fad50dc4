/*
 * Makes the one canvas that the local screens share on first use in a run, and ties the hold on
 * game time to a screen being enabled.
 */
#include "local/local_screen.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace {

constexpr int TOP_LAYER = 1000;

struct Overlay {
  Ref<RectTransform> canvas;
};

}  // namespace

RectTransform& LocalScreen::TopCanvas() {
  Ref<RectTransform>& canvas = PerRun<Overlay>().canvas;
  if (!canvas) {
    canvas = AddCanvas(Scenes::ActiveRoot(), "LocalScreens", TOP_LAYER);
    Scenes::Keep(*canvas);
  }
  return *canvas;
}

// Hold and Release must stay paired, or time would remain stopped after the screen has gone.
void LocalScreen::OnEnable() { Time::Hold(); }
void LocalScreen::OnDisable() { Time::Release(); }

void LocalScreen::Dismiss() {
  GetNode().SetActive(false);
  GetNode().Destroy();
}
