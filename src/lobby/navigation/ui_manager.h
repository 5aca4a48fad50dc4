/// The lobby's tab bar. It shows one tab screen at a time, opens the settings, and gets out of the
/// way during a battle.
#pragma once

#include <vector>

#include "framework/singletons/mono_singleton.h"
#include "framework/views/base_view.h"

class Button;
class GamePlayScreen;
enum class GameModeType : int;
enum class PhaseType : int;

class UIManager : public MonoSingleton<UIManager> {
 public:
  /// The indices of `tabs`.
  enum Tab { HOME, UPGRADES, STONES, SHOP, DUNGEONS, TAB_COUNT };

  std::vector<ViewWithButton> tabs;
  Ref<Node> navigationBar;
  /// Stands behind every tab but the home tab, which has the battlefield.
  Ref<Node> bg;
  Ref<Button> settingBtn;

  /// Choosing the tab that is shown refreshes it. Locks are not tested here: they cover the tabs.
  void ChangeViews(const ViewWithButton& tab);
  void GotoHome() { ChangeViews(tabs.at(HOME)); }
  void GotoShop() { ChangeViews(tabs.at(SHOP)); }
  void BackDungeonScreen() { ChangeViews(tabs.at(DUNGEONS)); }
  GamePlayScreen& GetGamePlayScreen() const;
  void ShowSetting();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnStartBattle(GameModeType, int, PhaseType) { navigationBar->SetActive(false); }
  void OnEndBattle() { navigationBar->SetActive(true); }
};
