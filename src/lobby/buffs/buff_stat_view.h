/// The attack and health multipliers that stones and boosters give. One that grows while it is
/// shown counts up; one that falls shows its new value at once.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/placement.h"
#include "engine/tweens/tween.h"

class Button;
class Text;

/// "x1.25", "x2".
std::string MultiplierText(float multiplier);

class BuffStatView : public Component {
 public:
  Ref<Text> attackBuffTxt;
  Ref<Text> healthBuffTxt;
  Ref<Button> infoBtn;

  void ShowViews();
  void UpdateViews();
  void ShowInfo();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void ShowTweenView(Text& txt, Tween& tween, float last, float next, bool isAtk);
  void ShowAtOnce(Text& txt, Tween& tween, float value, bool isAtk);
  float& Cache(bool isAtk) { return isAtk ? _cacheAtk : _cacheHp; }

  // The multipliers last reached.
  float _cacheAtk = 1;
  float _cacheHp = 1;
  Tween _atkTween;
  Tween _hpTween;
};

/// A strip that is 120 tall and 760 or more wide.
BuffStatView& AddBuffStatView(Node& parent, const Placement& placement);
