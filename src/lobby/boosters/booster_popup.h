/// The popup of the three blessings and the VIP card, and the red dot of the button that opens it.
#pragma once

#include "engine/core/typed_signal.h"
#include "framework/views/ui_popup.h"

class Button;

class BoosterPopup : public UIPopup<BoosterPopup> {
 public:
  static TypedSignal<>& OnCloseBoosterPopup();

  Ref<Button> closeBtn;

  void ShowViews() { Open(); }
  void OnClose(std::function<void()> onComplete) override;

 private:
  void Start() override;
};

/// Its dot is lit while a blessing's free use is waiting.
class BoosterButton : public Component {
 public:
  Ref<Node> notifyGo;

  void ShowViews();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

void LayOutBoosterPopup(BoosterPopup& popup);
BoosterButton& AddBoosterBadge(Node& button);
