/// The attack and health multipliers that stones and boosters give. One that grows while it is
/// shown counts up; one that falls shows its new value at once.
#pragma once

#include "engine/scene/placement.h"
#include "lobby/buffs/stat_figures.h"

class Button;
class Text;

class BuffStatView : public StatFigures {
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
  void ShowReached(Text& txt, Tween& tween, float value, bool isAtk);
};

/// A strip that is 120 tall and 760 or more wide.
BuffStatView& AddBuffStatView(Node& parent, const Placement& placement);
