/*
 * Sets up the covers for the flash panel and the screen transition. Both are full-size images in
 * the same colour that start hidden and are raycast targets. The flash panel gets three wipe
 * materials, the transition one.
 */
#include "framework/overlays/flash_panel_mediator.h"
#include "framework/overlays/ui_transition.h"
#include "framework/theme/theme.h"

namespace {

Image& AddHiddenCover(Node& parent) {
  Image& cover = AddImage(parent, "Cover", place::Fill(), "");
  cover.SetColor(theme::NIGHT);
  cover.raycastTarget = true;
  cover.GetNode().SetActive(false);
  return cover;
}

}  // namespace

void LayOutFlashPanel(FlashPanelMediator& mediator) {
  mediator.isUseFlash = true;
  mediator.flashIm = AddHiddenCover(mediator.GetNode());
  mediator.imMats = {Material(Material::WIPE_CIRCLE), Material(Material::WIPE_DIAGONAL),
                     Material(Material::WIPE_BLINDS)};
}

void LayOutTransition(UITransition& transition) {
  Image& cover = AddHiddenCover(transition.GetNode());
  cover.material = Material(Material::WIPE_CIRCLE);
  transition.rawIm = cover.GetNode();
  // `Wipe` writes its progress to this material, so it has to be the one the cover draws with.
  transition.material = cover.material;
  // Lets the wipes go on while scaled time is stopped.
  transition.useUnscaledDeltaTime = true;
}
