/// Shows the landscape of the enemy age that is selected.
#pragma once

#include <vector>

#include "engine/drawing/sprite_renderer.h"

class BattleBackgroundController : public Component {
 public:
  Ref<SpriteRenderer> bg;

  /// Those of the current timeline, by age.
  static const std::vector<Sprite>& Bgs();
  void OnChangeSelectGenesisBattle(int index) { bg->SetSprite(Bgs().at(index)); }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
