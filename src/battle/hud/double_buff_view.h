/// A badge beside a counter, shown while an air drop multiplies what that counter earns.
#pragma once

#include "battle/air_drops/air_drop_buff_info.h"
#include "engine/scene/node.h"

class Text;

class DoubleBuffView : public Component {
 public:
  Ref<Text> doubleValueTxt;
  Ref<Node> holderView;
  AirDropBuffType buffType = AirDropBuffType::GoldEarnX2;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnReceiveAirDropBuffs(const AirDropBuffs& buffs);
  void OnRealtimeUpdateBuff(const PlayerAirDropBuffInfo& buff);
  void OnTimeUpBuff(const PlayerAirDropBuffInfo& buff);
  void ShowFactor(float factor);
};
