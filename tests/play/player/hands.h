/// The simple player's hold on the game: it taps at a person's pace, reads amounts off the screen
/// and gets rid of whatever stands in the way. It remembers what it has come across.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class Driver;

/// "Class.field#index".
std::string Nth(std::string_view name, int index);

class Hands {
 public:
  static constexpr double REPEAT_TIME = 0.15;  // seconds between taps on one button

  Driver& game;
  /// Class names.
  std::set<std::string> popupsSeen;
  /// The titles of the tutorials' steps.
  std::set<std::string> hintsSeen;

  explicit Hands(Driver& driver) : game(driver) {}

  /// Taps, and waits until what that opens or closes has settled.
  void Tap(std::string_view control);
  /// Does nothing, and says so, when the control is out of reach.
  bool TryTap(std::string_view control);
  /// `tab` is a `UIManager::Tab`; false while it is locked.
  bool OpenTab(int tab);

  /// The first number in the text of that name, "1.5K" being 1500.
  std::optional<double> Amount(std::string_view text) const;
  /// Whether a node of that name, such as a red dot, is on show.
  bool Sees(std::string_view node) const;
  bool IsOpen(std::string_view popupClass) const;
  double Coins() const;
  double Gems() const;

  /// Taps a price button; false when the coins proved too few after all, amounts being shown
  /// rounded.
  bool Buy(std::string_view button);

  /// Taps the control that a tutorial points at, if there is one.
  bool FollowHint();
  /// Follows the tutorial that is on show to its end, and comes back to the home tab.
  void FollowTutorial();
  /// Sits through ads until the control can be tapped.
  void Await(std::string_view control);
  /// Sits through ads and closes popups until none is left.
  void ClearScreen();

 private:
  /// Throws when the screen offers no way on.
  void KeepTrying(const std::function<bool()>& isDone, const std::function<bool()>& attempt);
  bool CloseSomething();
};
