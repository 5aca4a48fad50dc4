/// The whole game, played through the driver. A test changes `game.options` as it needs, and then
/// calls one of the `Start` functions.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/settings.h"
#include "support/player_shortcuts.h"
#include "support/scene_test.h"

enum class TutorialType;

class GameTest : public DriverTest, protected PlayerShortcuts {
 protected:
  using Preparation = std::function<void()>;

  /// In a prepared save every tutorial is done but these.
  std::vector<TutorialType> pendingTutorials;

  Settings::Local& Local() { return game.options.settings.local; }

  // These three return on the home tab.
  /// With an empty data folder.
  void StartAsNewPlayer();
  /// From a save in which every feature is unlocked: the player is in the dungeon's age, and has
  /// nothing to spend. `prepare` changes that through the model while the game loads.
  void StartAsVeteran(const Preparation& prepare = [] {});
  /// From a new player's save that `prepare` has changed.
  void StartWith(const Preparation& prepare);

  /// Quits, lets that much time go by, and comes back to the home tab.
  void Restart(double secondsAway = 0);
  /// Sits through the loading scene, and gives consent if it is asked for.
  void ReachLobby();

  /// Taps, and waits until what that opens or closes has settled.
  void Tap(std::string_view control);
  /// `tab` is a `UIManager::Tab`.
  void OpenTab(int tab);
  /// Sits through the ad card that is up or on its way.
  void WatchAd();
  bool IsOpen(std::string_view popupClass) const;
  /// The parameters of this run's analytics events of that name.
  std::vector<Json> Events(std::string_view name) const;
};
