/// What stands around the tab screens: the backdrop, the header and the tab bar.
#pragma once

#include <array>

#include "engine/scene/rect_transform.h"
#include "lobby/navigation/ui_manager.h"

struct LobbyFrame {
  UIManager& manager;
  /// The parent of the tab screens. It spans the screen, behind the header and the tab bar.
  RectTransform& screens;
  /// For red dots: a rectangle on each tab's button that is hidden while the tab is locked.
  std::array<Ref<RectTransform>, UIManager::TAB_COUNT> tabBadges;

  /// The screen must be hidden, and a child of `screens`.
  void SetScreen(UIManager::Tab tab, BaseView& screen) const { manager.tabs.at(tab).view = screen; }
};

LobbyFrame AddLobbyFrame(RectTransform& canvas);
