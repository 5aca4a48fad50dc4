/*
 * Builds the notification as an empty root that holds the component and a hidden panel that holds
 * everything visible. The split matters because the component hides the panel after each showing,
 * and must itself stay enabled to hear the next booster update.
 */
#include "framework/theme/theme.h"
#include "lobby/boosters/buff_notification.h"

BuffNotification& AddBuffNotification(Node& parent) {
  // The panel rises from here to just above the booster popup's ribbon.
  RectTransform& root = parent.AddRect("BuffNotification", place::Center({0, 700}, {0, 0}));
  auto& notice = root.Add<BuffNotification>();
  RectTransform& panel =
      theme::AddCard(root, "Panel", place::Sized({760, 140}), theme::CardColor::Night);
  panel.SetActive(false);
  notice.panelHolder = panel;
  // One group on the panel fades the card and both figures together.
  notice.group = panel.Add<CanvasGroup>();

  // The figures are 320 wide and centred 174 to either side, so each reaches from 14 to 334 out of
  // the panel's half width of 380.
  const auto addStat = [&panel](std::string name, float x, std::string_view icon) -> Text& {
    return theme::AddAmount(panel, std::move(name), place::Center({x, 5}, {320, 80}), icon,
                            theme::HEADING)
        .text;
  };
  notice.attackBuffTxt = addStat("BuffNotification.attackBuffTxt", -174, "icons/sword");
  notice.healthBuffTxt = addStat("BuffNotification.healthBuffTxt", 174, "icons/heart");
  return notice;
}
