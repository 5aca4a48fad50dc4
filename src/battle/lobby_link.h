/// All that the battle asks of the lobby, which lies above it. The defaults describe a game without
/// a lobby; `app/` puts the real calls in.
#pragma once

#include <functional>

#include "engine/core/per_run.h"
#include "engine/core/typed_signal.h"

struct LobbyLink {
  static LobbyLink& Current() { return PerRun<LobbyLink>(); }

  std::function<void()> gotoHome = [] {};
  std::function<void()> backDungeonScreen = [] {};

  std::function<void()> openDailyRewardPopup = [] {};
  /// Opens it and shows its contents.
  std::function<void()> openBoosterPopup = [] {};
  std::function<void()> openRateUsPopup = [] {};
  std::function<void()> startGolemTutorial = [] {};

  /// The login calendar has something to claim.
  std::function<bool()> isHasDailyReward = [] { return false; };
  /// Raised by the lobby whenever that answer may have changed.
  TypedSignal<> onDailyRewardUpdate;
};
