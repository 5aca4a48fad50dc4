/*
 * Switches between the screen's inner tabs: opening and tapping both go through ChangeViews, which
 * lights the chosen button, fills its view and hides the others.
 */
#include "lobby/upgrades/upgrade_screen.h"

#include "engine/scene/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/widgets/custom_select_button.h"

void UpgradeScreen::Start() {
  for (const ViewWithButton& tab : tabs) {
    tab.btn->onClick.AddListener(this, [this, tab] { ChangeViews(tab); });
  }
}

void UpgradeScreen::ShowViews() {
  Open();
  // Needs at least one tab, since front() of an empty vector is undefined.
  ChangeViews(tabs.front());
}

void UpgradeScreen::ChangeViews(const ViewWithButton& tab) {
  AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
  for (const auto& [btn, view] : tabs) {
    const bool isChosen = view == tab.view;
    btn->SetIsSelect(isChosen);
    if (isChosen) {
      view->ShowViews();
    } else {
      view->GetNode().SetActive(false);
    }
  }
}
