/*
 * Builds the banner template and the holder that banners are spawned under. The moving rect and
 * the canvas group both sit on the banner's root, so slide, pulse and fade act on icon and text
 * together.
 */
#include "framework/overlays/notify_bar.h"
#include "framework/theme/theme.h"

namespace {

void BuildItem(RectTransform& root) {
  root.SetPlacement(place::Center({0, 0}, {860, 196}));
  root.Add<Image>(Sprite("ui/bubble"));
  auto& item = root.Add<NotifyBarItem>();
  item.content = root;
  item.cv = root.Add<CanvasGroup>();
  item.ic = AddImage(root, "Icon", place::Left({24, 8}, {160, 160}), "icons/info");
  // `SetInfo` may change the icon's size to the sprite's own, but this scale stays: a sprite 200
  // wide shows 160 wide.
  item.ic->GetNode().SetLocalScale(0.8f);
  item.txtDes = theme::AddLabel(root, "NotifyBarItem.txtDes", place::Fill({196, 24, 40, 40}), "",
                                theme::BODY.Aligned(Align::Left));
}

}  // namespace

void LayOutNotifyBar(NotifyBar& bar) {
  bar.notifyAchievementTemplate = Template::Ui("NotifyBarItem", BuildItem);
  bar.parentNotify = bar.GetNode().AddRect("Holder", place::Top({0, -340}, {0, 0}));
}
