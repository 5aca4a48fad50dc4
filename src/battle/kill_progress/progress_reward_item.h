/// A chest on the kill-progress bar: locked until enough enemies have died, then tapped for food.
#pragma once

#include "battle/kill_progress/kill_progress_data.h"
#include "engine/scene/node.h"

class Button;
class ClipPlayer;
class Text;

class ProgressRewardItem : public Component {
 public:
  static constexpr const char* BOX_CLIP = "BoxAnim";

  Ref<Text> killCountTxt;
  Ref<Button> claimBtn;
  Ref<Node> itemHolder;
  Ref<ClipPlayer> boxAnim;
  Ref<Node> flareGo;

  /// Locks it again, for a new battle.
  void UpdateKill(KillProgressInfo info);
  void UpdateStatus(int currentKill);
  void ShowCanReward();
  void ClaimReward();

 private:
  void Start() override;

  KillProgressInfo _info;
  bool _isRewarded = false;
  bool _canReward = false;
};
