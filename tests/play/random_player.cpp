/*
 * Picks one weighted habit per Act and carries it out as text commands, which go through the
 * Replay. Input counts a command and WaitSeconds does not, so habits that only wait or restart
 * raise the count themselves. Both check the balances afterwards, and Act ends by checking that
 * time still runs. FindWayHome sets the dice aside and taps whatever leads toward the home tab.
 */
#include "play/random_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/views/ui_popup.h"
#include "local/local_screen.h"
#include "model/player/player_model.h"

namespace {

constexpr int HOUR = 60 * 60;            // seconds
constexpr int LONGEST_WAY_HOME = 600;    // seconds; a new player cannot leave a battle
constexpr float LONGEST_STANDSTILL = 2;  // seconds, with nothing on the screen to explain it
constexpr std::string_view UNIT_CARD = "UnitSpawnItemUI.spawnBtn";

/// Parts of the names of the controls that lead toward the home tab, the surest first.
constexpr std::string_view WAYS_ON[] = {"LocalConsent.accept",
                                        "LocalConsent.confirm",
                                        "LocalAd.close",
                                        "LocalStore.cancel",
                                        "ExitBattlePopup.yesBtn",
                                        "claimNormalBtn",
                                        ".close",
                                        "Close",
                                        ".outside",
                                        "exitBattle",
                                        UNIT_CARD,
                                        "UIManager.tabs#0"};

template <class T>
bool IsAnyShown() {
  return Scenes::TreeRoot().GetInChildren<T>(Search::ActiveOnly) != nullptr;
}

// A popup or a local screen may rightly stop time; without either, a stop is suspicious.
bool IsTimeStoppedWithoutCause() {
  const bool isStopped = Time::Scale() == 0 || Time::RealDelta() == 0;
  return isStopped && !IsAnyShown<UIPopupBase>() && !IsAnyShown<LocalScreen>();
}

void CheckBalances() {
  for (auto& [type, purse] : PlayerModel::Instance().PlayerCurrencies()) {
    const float amount = purse.Value().currentValue;
    // NaN is not less than 0, so the test for a finite number is needed to catch it.
    if (amount < 0 || !std::isfinite(amount)) {
      throw DriverError(fmt::format("the balance {} is {}", purse.Key(), amount));
    }
  }
}

std::optional<std::string> FindWayOn() {
  const std::vector<ReachableControl> controls = ReachableControls();
  // The ways form the outer loop, so a surer way wins wherever its control stands in the list. A
  // part such as ".close" also matches "closeBtn" fields.
  for (const std::string_view way : WAYS_ON) {
    for (const ReachableControl& control : controls) {
      if (control.name.find(way) != std::string::npos) return control.name;
    }
  }
  return std::nullopt;
}

}  // namespace

void RandomPlayer::Act() {
  struct Habit {
    int share;  // of a thousand
    void (RandomPlayer::*act)();
  };
  static constexpr Habit HABITS[] = {{560, &RandomPlayer::TapControl},
                                     {50, &RandomPlayer::TapAnywhere},
                                     {60, &RandomPlayer::TapAgainAndAgain},
                                     {30, &RandomPlayer::Hold},
                                     {50, &RandomPlayer::Drag},
                                     {205, &RandomPlayer::Wait},
                                     {25, &RandomPlayer::Fight},
                                     {15, &RandomPlayer::Pause},
                                     {5, &RandomPlayer::Restart}};

  // The shares add up to 1000, and the roll must stay below that, or the loop would run past the
  // table. A roll of 600 drops to 40 after the first share and to -10 after the second, which
  // picks TapAnywhere.
  int roll = _random.Range(0, 1000);
  const Habit* habit = HABITS;
  while ((roll -= habit->share) >= 0) ++habit;
  (this->*habit->act)();
  CheckTimeGoesOn();
}

void RandomPlayer::FindWayHome() {
  for (int second = 0; second < LONGEST_WAY_HOME; ++second) {
    WaitSeconds(1);
    // The battle button alone is not enough: time must be moving too, or the player would be home
    // in a frozen game.
    if (_game.CanTap("GamePlayScreen.battleBtn") && Time::Delta() > 0) return;
    if (const auto control = FindWayOn()) Input("tap " + *control);
  }
  throw DriverError("there is no way on");
}

/// Mostly lets the screen settle; the next input sometimes falls into its animations instead.
void RandomPlayer::TapControl() {
  Input("tap", PickControl());
  WaitSeconds(_random.Range(0.f, 0.6f));
}

void RandomPlayer::TapAnywhere() { Input("tap", PickPixel()); }

void RandomPlayer::TapAgainAndAgain() {
  const Vec2 pixel = PickControl();
  // The pixel stays the same throughout, so later taps may hit whatever the first one opened.
  for (int taps = _random.Range(2, 5); taps > 0; --taps) Input("tap", pixel);
}

void RandomPlayer::Hold() {
  Input("press", PickControl());
  WaitSeconds(_random.Range(0.2f, 2.f));
  Input("release");
}

void RandomPlayer::Drag() {
  Input("press", PickPixel());
  for (int moves = _random.Range(1, 4); moves > 0; --moves) Input("move", PickPixel());
  Input("release");
}

void RandomPlayer::Wait() {
  ++_inputCount;
  WaitSeconds(_random.Range(0.f, 2.f));
}

/// Left to the dice alone, few battles would last until their end.
void RandomPlayer::Fight() {
  // Ends early once no unit card can be tapped, as when the battle is over.
  for (int turns = _random.Range(5, 40); turns > 0 && _game.CanTap(UNIT_CARD); --turns) {
    const std::string card = fmt::format("{}#{}", UNIT_CARD, _random.Range(0, 3));
    Input(fmt::format("tap {}", _game.CanTap(card) ? card : UNIT_CARD));
    WaitSeconds(1);
  }
}

void RandomPlayer::Pause() {
  Input("pause");
  WaitSeconds(_random.Range(0.f, 2.f * HOUR));
  Input("resume");
  // Lets a frame pass after resuming, before Act looks at the clock.
  WaitSeconds(Driver::FRAME);
}

void RandomPlayer::Restart() {
  ++_inputCount;
  _replay.Restart(_random.Range(0, 30 * HOUR));
  WaitSeconds(Driver::FRAME);
}

Vec2 RandomPlayer::PickControl() {
  // Each control draws a lot, and the lowest wins; every earlier tap makes a low one less likely.
  const std::vector<ReachableControl> controls = ReachableControls();
  const ReachableControl* winner = nullptr;
  float lowest = INFINITY;
  for (const ReachableControl& control : controls) {
    // After three taps the factor is 2, so a draw of 0.4 becomes 0.8 and loses to an untapped
    // control's 0.5. Taps are counted by name, so the count holds across screens.
    const float lot = _random.Value() * std::sqrt(1.f + _tapCounts[control.name]);
    if (lot >= lowest) continue;
    lowest = lot;
    winner = &control;
  }
  // Without a reachable control, any pixel will do, so the habit still makes its input.
  if (!winner) return PickPixel();
  ++_tapCounts[winner->name];
  return winner->pixel;
}

Vec2 RandomPlayer::PickPixel() {
  // Input rounds to whole pixels, so a width of 270 has to end at 269; a value of 269.8 would
  // round to a pixel off the screen.
  return Vec2{_random.Value(), _random.Value()} * (_game.options.size - 1.f);
}

void RandomPlayer::Input(const std::string& command) {
  ++_inputCount;
  _replay.Run(command);
  CheckBalances();
}

void RandomPlayer::Input(std::string_view verb, Vec2 pixel) {
  Input(fmt::format("{} {:.0f} {:.0f}", verb, pixel.x, pixel.y));
}

void RandomPlayer::WaitSeconds(float seconds) {
  _replay.Run(fmt::format("wait {:.2f}", seconds));
  CheckBalances();
}

void RandomPlayer::CheckTimeGoesOn() {
  if (!IsTimeStoppedWithoutCause()) return;
  // Time may stand still for a moment, so only a stop that is found both before and after this
  // wait counts as a failure.
  WaitSeconds(LONGEST_STANDSTILL);
  if (IsTimeStoppedWithoutCause()) throw DriverError("time stands still");
}
