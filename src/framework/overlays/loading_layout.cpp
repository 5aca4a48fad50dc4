#include "framework/overlays/loading.h"
#include "framework/theme/theme.h"

namespace {

constexpr float SPINNER_SIZE = 200;
/// From the screen's foot to the spinner's: below a popup as tall as 1100 at 9:16.
constexpr float SPINNER_RISE = 190;

void BuildItem(RectTransform& root) {
  auto& item = root.Add<LoadingItem>();
  item.group = root.Add<CanvasGroup>();
  theme::AddDimmer(root, "Dimmer");
  // Low on the screen, under the panel of the popup that waits, whose words it would hide.
  item.rotateGo =
      AddImage(root, "Spinner", place::Bottom({0, SPINNER_RISE}, Vec2(SPINNER_SIZE)), "ui/spinner")
          .GetRect();
}

}  // namespace

void LayOutLoading(Loading& loading) {
  loading.itemTemplate = Template::Ui("LoadingItem", BuildItem);
  loading.contentHolder = loading.GetRect();
}
