/*
 * Each change of tab runs through ChangeViews, which marks one button as chosen, shows its view
 * and closes the others. The tabs and their views must be filled in before OnEnable, which opens
 * the home tab.
 */
#include "lobby/navigation/ui_manager.h"

#include "battle/screen/game_play_screen.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"
#include "framework/signals/game_signal.h"
#include "framework/widgets/custom_select_button.h"
#include "lobby/settings/setting_popup.h"

void UIManager::OnEnable() {
  GameSignal::Battle().OnStartBattle.AddListener(this, &UIManager::OnStartBattle);
  GameSignal::Battle().OnEndBattle.AddListener(this, &UIManager::OnEndBattle);
  GotoHome();
}

void UIManager::OnDisable() {
  GameSignal::Battle().OnStartBattle.RemoveListeners(this);
  GameSignal::Battle().OnEndBattle.RemoveListeners(this);
}

void UIManager::Start() {
  for (const ViewWithButton& tab : tabs) {
    // The copied entry serves only to name the button; ChangeViews takes the views from `tabs`.
    tab.btn->onClick.AddListener(this, [this, tab] { ChangeViews(tab); });
  }
  settingBtn->onClick.AddListener(this, &UIManager::ShowSetting);
}

void UIManager::ChangeViews(const ViewWithButton& tab) {
  AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
  bg->SetActive(tab.btn != tabs.at(HOME).btn);
  for (const auto& [btn, view] : tabs) {
    const bool isChosen = btn == tab.btn;
    btn->SetIsSelect(isChosen);
    if (isChosen) {
      view->ShowViews();
    } else {
      // This also reaches views that are closed already, so OnClose has to bear repeated calls.
      view->OnClose();
    }
  }
}

GamePlayScreen& UIManager::GetGamePlayScreen() const {
  // The cast is unchecked: the home tab's view must be a GamePlayScreen.
  return static_cast<GamePlayScreen&>(*tabs.at(HOME).view);
}

void UIManager::ShowSetting() {
  SettingPopup::OpenViewAsync([](SettingPopup& popup) { popup.ShowViews(); });
}
