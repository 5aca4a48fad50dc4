/// Makes sure that no daily reset is lost. The day clock reports a new day to one run only, so a
/// feature which that run never touches would keep yesterday's state until tomorrow. Every daily
/// feature therefore registers here, and the first start of a day resets them all in the frame, and
/// so the commit, that stores the new day.
#pragma once

#include <functional>
#include <string>

class DailyReset {
 public:
  /// `reset` must leave the feature's state for the new day in the save. For a record that resets
  /// and saves itself when it is first loaded on a new day, loading it is enough. It runs before
  /// the first scene, on the very first start too, and at once if it is registered later than that.
  static void Register(std::string feature, std::function<void()> reset);

  /// Starts the day clock and, on a new day, runs each reset once. One that fails is logged and
  /// does not stop the others.
  static void Apply();
};
