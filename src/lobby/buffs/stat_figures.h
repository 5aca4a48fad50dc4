/// What the views that show a figure for attack and one for health have in common: each figure
/// counts up from the value that it last reached.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/widgets/count_up.h"

/// The factors that stones and boosters put on the player's units.
float AttackMultiplier();
float HealthMultiplier();
/// "x1.25", "x2".
std::string MultiplierText(float multiplier);

class StatFigures : public Component {
 protected:
  /// Ends the count in `tween`, which would otherwise write over the words.
  static void ShowAtOnce(Text& txt, Tween& tween, std::string_view words);
  /// Replaces the count in `tween`. `next` has been reached once the new one has run to its end.
  Sequence Count(Text& txt, Tween& tween, float last, float next, bool isAtk,
                 std::function<std::string(float)> format, const CountUpTiming& timing = {});
  float& Cache(bool isAtk) { return isAtk ? _cacheAtk : _cacheHp; }

  // The values last reached.
  float _cacheAtk = 0;
  float _cacheHp = 0;
  Tween _atkTween;
  Tween _hpTween;
};
