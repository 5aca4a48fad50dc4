#include "framework/overlays/loading.h"
#include "framework/theme/theme.h"

namespace {

void BuildItem(RectTransform& root) {
  auto& item = root.Add<LoadingItem>();
  item.group = root.Add<CanvasGroup>();
  theme::AddDimmer(root, "Dimmer");
  item.rotateGo =
      AddImage(root, "Spinner", place::Center({0, 0}, {260, 260}), "ui/spinner").GetRect();
}

}  // namespace

void LayOutLoading(Loading& loading) {
  loading.itemTemplate = Template::Ui("LoadingItem", BuildItem);
  loading.contentHolder = loading.GetRect();
}
