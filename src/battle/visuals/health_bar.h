/// The bar over a unit or a crystal. A hit cuts it at once, and a pale part trails after.
#pragma once

#include "battle/units/target_able.h"
#include "engine/scene/node.h"
#include "engine/tweens/tween.h"

struct BaseStat;
class SpriteClipping;
class Text;

class HealthBar : public Component {
 public:
  Ref<SpriteClipping> fill;
  Ref<SpriteClipping> fillTransition;
  Ref<Text> txtCurrentHealth;  // optional
  Color playerColor;
  Color enemyColor;

  /// Fills the bar, and shows it only when `isAutoActive`.
  void Setup(const BaseStat& stat, bool isAutoActive, bool crystalEnemy = false);
  /// Also shows the bar.
  void UpdateHealthBar(const BaseStat& stat);
  /// The bar is mirrored with its owner, so that it drains from the owner's front. Given -1 for a
  /// mirrored owner, this turns the number back so that it reads.
  void UpdateTextScaleFlip(float direction);
  void SetTeam(TeamId team);

 private:
  void ShowNumber(const BaseStat& stat);

  Tween _trail;
};

/// Hidden until it is set up or hit. `width` is in world units.
HealthBar& AddHealthBar(Node& parent, Vec2 position, float width);
/// The same with the health as a number, drawn over the whole battlefield.
HealthBar& AddCrystalHealthBar(Node& parent, Vec2 position);
