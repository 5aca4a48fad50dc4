/// A red dot for any lobby button, lit while the player can afford one of the things it stands for.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/numbers/kr_number.h"

enum class HandleNotifyType { UpgradeSpeed, Evolve, GachaStone };

class NotifyHandler : public Component {
 public:
  std::vector<HandleNotifyType> handles;
  Ref<Node> notifyGo;

  void CheckAndShow();
  static bool IsShowNotification(HandleNotifyType type);
  void OnCoinChange(KRNumber);
  void OnGemChange(KRNumber) { CheckAndShow(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  bool _isCheckDue = false;
};

/// Puts the dot on the top right corner of `button`.
NotifyHandler& AddNotifyBadge(Node& button, std::vector<HandleNotifyType> handles);
