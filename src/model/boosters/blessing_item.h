/// A blessing: a bonus to food, attack or health that lasts for some battle time after each use.
/// It stores its own time and ends itself, raising `OnBlessingVip`, and also
/// `OnMeatProductionFormBooster` so that a running battle's food follows; views only watch.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "framework/scheduling/kr_timer.h"
#include "model/boosters/booster_records.h"

class BlessingItem {
 public:
  BoosterType boosterType = BoosterType::Food;
  Sprite icon;
  std::string nameBlessing;
  std::vector<int> listExpNeedUpgrade;  // the cards it takes to leave each level
  float baseBlessing = 0;               // at level 1: food per second, or a fraction of the stat
  float multiplier = 0;                 // added by each further level
  float durationEffectUse = 0;          // seconds of battle time

  PlayerInfoBoosterItem& PlayerBoosterItemInfo() const;
  bool IsUsing() const { return PlayerBoosterItemInfo().isUsing; }

  /// The bonus at the player's level, in use or not.
  float GetBuff() const;
  /// "+0.1" for food, "20%" for the others.
  std::string GetBuffString() const;
  /// Adds cards.
  void Add(int count);

  /// One whole use, once it is paid for: the blessing is in use, runs at once if a fight is on,
  /// and gains a card; then `BuffFormBooster::OnUpdateBooster`. Does nothing while it is in use.
  void Use();
  /// Only marks it in use.
  void UnlockUseBlessing();
  /// Let its time run and hold it, while it is in use.
  void StartUseBlessing();
  void StopUseBlessing();

  /// Holds the time left of the current use, and the full time while idle.
  KRTimer& Timer();
  /// Replaces the watchers, which hear of the end and of each step's time left after the record
  /// has. They are kept for the run, so they must hold their view by a `Ref` and test it.
  void AddActonTimer(std::function<void()> onComplete, std::function<void(float)> onStep);
  /// Stops the timer, and puts it and the record back to the full time.
  void InitTimer();

 private:
  void StoreTimeLeft(float secondsLeft);
  void End();

  mutable std::optional<PlayerInfoBoosterItem> _playerInfo;
  std::unique_ptr<KRTimer> _timer;
  std::function<void()> _onComplete;
  std::function<void(float)> _onStep;
};
BOOST_DESCRIBE_STRUCT(BlessingItem, (),
                      (boosterType, icon, nameBlessing, listExpNeedUpgrade, baseBlessing,
                       multiplier, durationEffectUse))
