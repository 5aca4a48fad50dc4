/*
 * Builds the toast template and the holder for its items. The rect and canvas group are those of
 * the root, so background and label move and fade as one.
 */
#include "framework/overlays/toast.h"
#include "framework/theme/theme.h"

namespace {

void BuildItem(RectTransform& root) {
  root.SetPlacement(place::Center({0, 0}, {980, 190}));
  root.Add<Image>(Sprite("ui/toast"));
  auto& item = root.Add<ToastItem>();
  item.rectTrs = root;
  item.group = root.Add<CanvasGroup>();
  item.toastTxt = theme::AddLabel(root, "ToastItem.toastTxt", place::Fill({48, 24, 48, 36}), "",
                                  theme::LABEL.Sized(48).Wrapped());
}

}  // namespace

void LayOutToast(Toast& toast) {
  toast.itemTemplate = Template::Ui("ToastItem", BuildItem);
  // The `showPosY` of a toast is measured from this holder, not from the screen's centre.
  toast.contentHolder = toast.GetNode().AddRect("Holder", place::Center({0, 200}, {0, 0}));
}
