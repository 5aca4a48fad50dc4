/// The factor on the coins of a campaign battle, bought in the shop: one that runs out after some
/// battle time, and one that stays. The larger of the two counts.
#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "engine/core/typed_signal.h"
#include "engine/routines/routine.h"
#include "model/player/shop_pack_reward_info.h"

class PlayerGoldMultiply {
 public:
  float multiply = 1;
  float timeUnlockLeft = 0;  // seconds of battle time
  float unlockForeverMultiply = 1;

  /// Raised at every step of the countdown and at its end.
  static TypedSignal<>& OnUpdateGoldMultiply();

  /// The stored record with its countdown running, or a new one, which is written at once. The
  /// countdown works on the record in place, so it must not move.
  static std::unique_ptr<PlayerGoldMultiply> Create();

  float CurrentGoldMultiply() const;
  /// Rich text for the battle's coin counter.
  std::string GetCurrentMulti() const;

  /// Grants a coin pack. A timed one below the running multiplier gives nothing.
  void Unlock(const ShopPackRewardInfo& reward);
  /// Starts the countdown anew, if any time is left.
  void RunCt();
  void Save() const;

 private:
  Routine CountDown();

  RoutineHandle _countdown;
};
BOOST_DESCRIBE_STRUCT(PlayerGoldMultiply, (), (multiply, timeUnlockLeft, unlockForeverMultiply))
