/// The home screen's way to the online rewards. It counts down to the next step, and leaves once
/// every step is claimed.
#pragma once

#include "engine/scene/component.h"

class Button;
class OnlineRewardData;
class Text;

class OnlineRewardButton : public Component {
 public:
  Ref<Button> onlineBtn;
  Ref<OnlineRewardData> rewardData;
  Ref<Text> timeCounterTxt;
  Ref<Node> notifyGo;

  void ShowViews();
  void CheckNotification();
  void ShowOnlineRewardPopup();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

/// An entry for a side column of the home screen, with its feature's lock.
OnlineRewardButton& AddOnlineRewardButton(Node& column);
