/*
 * Adds a NotifyHandler to a button and gives it its kinds and its dot.
 */
#include "framework/theme/pieces.h"
#include "lobby/notifications/notify_handler.h"

NotifyHandler& AddNotifyBadge(Node& button, std::vector<HandleNotifyType> handles) {
  auto& badge = button.Add<NotifyHandler>();
  badge.handles = std::move(handles);
  badge.notifyGo = theme::AddRedDot(button, "NotifyHandler.notifyGo");
  return badge;
}
