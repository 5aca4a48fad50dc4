/// A panel that pops up for a moment and counts the army's attack and health multipliers up when a
/// booster raises them. It stays quiet until one passes the highest value it has shown.
#pragma once

#include "lobby/buffs/stat_figures.h"

class CanvasGroup;
class Text;

class BuffNotification : public StatFigures {
 public:
  Ref<RectTransform> panelHolder;
  Ref<Text> attackBuffTxt;
  Ref<Text> healthBuffTxt;
  Ref<CanvasGroup> group;
  float timeInterval = 1.4f;  // seconds for which the panel stays up

  void SetUpBaseValue();
  void ShowViews();
  void UpdateViews();
  void ShowTweenView(Text& text, Tween& tween, float last, float next, bool isAtk);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Tween _showTween;
};

/// `parent` spans the screen, in front of the popups.
BuffNotification& AddBuffNotification(Node& parent);
