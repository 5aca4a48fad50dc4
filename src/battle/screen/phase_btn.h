/// The button of one phase of the selected level. A beaten age has all its phases open; the age
/// being fought for, those up to the player's.
#pragma once

#include "engine/drawing/sprite.h"
#include "engine/scene/node.h"
#include "model/player/progress_types.h"

class Button;
class Image;
class Text;

class PhaseBtn : public Component {
 public:
  PhaseType phaseType = PhaseType::Phase_1;
  Ref<Image> myImg;
  Ref<Text> myText;
  Ref<Button> myBtn;
  Sprite disable;
  Sprite enable;
  Sprite isSelect;
  Ref<Node> lockObj;

  /// The phase that is selected along with that enemy age.
  static PhaseType DefaultPhase(int genesis);

  bool CanClick() const { return phaseType <= DefaultPhase(_currentGenesis); }
  void Init();
  void SetStatusBtn() { OnClickPhaseBtn(DefaultPhase(_currentGenesis)); }
  void OnClickMyBtn();
  void OnChangeSelectGenesisBattle(int genesis);
  void OnClickPhaseBtn(PhaseType selected);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  int _currentGenesis = 0;
};
