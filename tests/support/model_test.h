/// A `SceneTest` whose run has the framework's services and the model with the game's catalogues.
/// A fixture that overrides `SetUpRun` calls this one first.
#pragma once

#include "model/ages/timeline_data.h"
#include "support/player_shortcuts.h"
#include "support/scene_test.h"

class ModelTest : public SceneTest, protected PlayerShortcuts {
 protected:
  void SetUpRun(Runtime& run) override;

  /// Has the model believe that a battle runs at that speed, or that none does.
  static void PretendBattle(bool isRunning, float speed = 1);

  /// The decrypted entry of the save; empty when there is none.
  static std::string Stored(std::string_view key);
  /// Starts the game again with this text in its save.
  void RestartWith(std::string_view key, std::string_view text);
};
