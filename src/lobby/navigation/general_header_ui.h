/// The title in the header: the name of the tab that is shown, or the number of the battle.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;

class GeneralHeaderUI : public Component {
 public:
  Ref<Text> headerTxt;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnUpdateGeneralHeader(const std::string& header);
  void OnChangeGenesisBattle(int genesis);
};
