/// A scene whose canvas has the theme's overlays, for testing popups, screens and widgets.
#pragma once

#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_settings.h"
#include "framework/theme/theme.h"
#include "support/scene_test.h"

class OverlayTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AddOverlays();
  }

  static void AddOverlays() { Template::Ui("Overlays", theme::AddOverlays).Instantiate(&Ui()); }

  /// Builds something whole and then shows it, behind the overlays.
  static RectTransform& Show(std::function<void(RectTransform&)> build) {
    Node& root = Template::Ui("Screen", std::move(build)).Instantiate(&Ui());
    root.SetSiblingIndex(0);
    return *root.AsRect();
  }

  /// The components of that class that are active now, back to front.
  template <class T>
  static std::vector<T*> Shown() {
    return Scenes::TreeRoot().GetAllInChildren<T>(Search::ActiveOnly);
  }

  /// The class names of the popups on the screen, back to front.
  std::vector<std::string> Popups() const { return game.See()["popups"]; }

  /// The number of sounds asked for from now on.
  const int& CountSounds() {
    AudioManager::Instance();
    game.Frames();
    SoundSettings::Current().isSoundOn = [this] {
      ++_soundCount;
      return false;
    };
    return _soundCount;
  }

 private:
  int _soundCount = 0;
};
