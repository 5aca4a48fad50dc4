/// The food counter of the HUD, and the two buttons that add to it.
#pragma once

#include "engine/scene/node.h"

class Button;
class Text;
struct MeatStatus;

class MeatProdutionUI : public Component {
 public:
  /// Its x scale is the way to the next unit of food.
  Ref<Node> progressIm;
  Ref<Text> currentMeatTxt;

  void Init();
  void OnUpdateMeat(const MeatStatus& status);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A button that names an amount of food and pays it, while the fight is on.
class MeatRewardButton : public Component {
 public:
  Ref<Text> meatRewardTxt;
  Ref<Button> meatBtn;

 protected:
  void Offer(int food);
  void Pay() const;

 private:
  int _meatValue = 0;
};

class MeatAdsButton : public MeatRewardButton {
 public:
  void ShowViews(int food);
  void ShowVideoToAdsMeat();

 private:
  void Start() override;
};

/// The same without an ad. The game does not offer it at present.
class FreeMeatButton : public MeatRewardButton {
 public:
  /// Leaves it hidden.
  void ShowViews(int food);
  void FreeAddMeat();

 private:
  void Start() override;
};
