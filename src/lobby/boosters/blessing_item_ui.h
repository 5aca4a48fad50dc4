/// One blessing's row in the booster popup. The first use is free and every later one costs an ad.
/// The blessing keeps its own time and ends itself; the row only shows that.
#pragma once

#include "engine/scene/component.h"
#include "model/boosters/booster_records.h"

class BlessingItem;
class BoosterData;
class Button;
class Image;
class Text;

class BlessingItemUI : public Component {
 public:
  Ref<BoosterData> boosterData;
  BoosterType boosterType = BoosterType::Food;
  Ref<Text> blessingValue;
  Ref<Text> levelText;
  Ref<Image> fill;
  Ref<Text> processText;
  Ref<Text> timerText;
  Ref<Button> useBtn;
  // The button's three faces: running, costing an ad, and free.
  Ref<Node> isUsingObj;
  Ref<Node> isNotUseObj;
  Ref<Node> freeObj;

  BlessingItem& MyBlessingItem() const;
  bool IsUsing() const;

  void Init();
  void SetFillProcess();
  void SetUpButton();
  void OnUseBtn();
  void WhenUseBlessing();
  void UpdateTimerText(float timeLeft);
  /// The blessing's time has run out.
  void AddCompleteEventTimer() { Init(); }

 private:
  void OnEnable() override { Init(); }
  void Start() override;
};
