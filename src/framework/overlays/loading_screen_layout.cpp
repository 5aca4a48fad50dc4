/*
 * Builds a blocker over the whole screen with two doors inside it, and gives the loading animation
 * references to the parts it drives. The lock is a child of the left door, so the wheel, clock and
 * light travel with that door. The blocker's node is left inactive.
 */
#include "engine/ui/image.h"
#include "framework/overlays/loading_screen.h"

namespace {

// Each door takes half the cover's width, starting at `fromX`: 0.5 spans 0.5 to 1, and 0 spans 0
// to 0.5.
RectTransform& AddDoor(Node& cover, std::string name, float fromX, std::string_view sprite) {
  const Placement half = place::Span({fromX, 0}, {fromX + 0.5f, 1});
  return AddImage(cover, std::move(name), half, sprite).GetRect();
}

}  // namespace

void LayOutLoadingScreen(LoadingScreen& screen) {
  Image& blocker = AddImage(screen.GetNode(), "LoadingAnimation", place::Fill(), "");
  // Drawn fully clear, yet still a raycast target, so it can catch input that the doors do not
  // cover.
  blocker.SetColor(Color::Clear());
  blocker.raycastTarget = true;

  Node& root = blocker.GetNode();
  root.SetActive(false);
  auto& cover = root.Add<LoadingAnimation>();
  screen.animItem = cover;
  cover.rightTrs = AddDoor(root, "RightDoor", 0.5f, "ui/door_right");
  cover.leftTrs = AddDoor(root, "LeftDoor", 0, "ui/door_left");

  RectTransform& lock = cover.leftTrs->AddRect("Lock", place::Right({220, 0}, {440, 440}));
  cover.middleCircleTrs = AddImage(lock, "Wheel", place::Fill(), "ui/door_wheel").GetRect();
  cover.clockCircleIm = AddImage(lock, "Clock", place::Fill(100), "ui/door_clock");
  cover.clockCircleIm->fillMethod = FillMethod::Radial;
  cover.middleLightIm = AddImage(lock, "Light", place::Fill(120), "ui/door_light");
}
