/*
 * Takes a chest from locked to ready to claimed, using two flags that are not set together. The
 * bar reports kills, a tap claims, and `ShowCanReward` redraws the chest after each change.
 */
#include "battle/kill_progress/progress_reward_item.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/overlays/reward_flight.h"
#include "framework/signals/game_signal.h"

void ProgressRewardItem::Start() {
  claimBtn->onClick.AddListener(this, &ProgressRewardItem::ClaimReward);
}

void ProgressRewardItem::UpdateKill(KillProgressInfo info) {
  _info = info;
  _isRewarded = false;
  _canReward = false;
  killCountTxt->SetText(fmt::format("{0} Kill", info.killCount));
  ShowCanReward();
}

void ProgressRewardItem::UpdateStatus(int currentKill) {
  // A ready chest stays ready without restarting its clip at each kill, and a claimed one can't
  // open again.
  if (_isRewarded || _canReward) return;
  _canReward = currentKill >= _info.killCount;
  ShowCanReward();
}

void ProgressRewardItem::ShowCanReward() {
  itemHolder->SetActive(!_isRewarded);
  flareGo->SetActive(_canReward);
  if (_canReward) {
    boxAnim->Play(BOX_CLIP);
    return;
  }
  boxAnim->Stop();
  // The clip may have stopped in mid-rattle, so the chest is set straight again.
  itemHolder->SetLocalPosition({0, 0});
  itemHolder->SetLocalRotation(0);
}

void ProgressRewardItem::ClaimReward() {
  if (!_canReward) return;
  // The flags change before the reward is sent, so a second tap pays nothing.
  _isRewarded = true;
  _canReward = false;
  ShowCanReward();
  GameSignal::Battle().OnUpdateMeatByKillProgress.Dispatch(_info.foodReward);
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Food, DestinationType::FoodPoint,
                                           GetNode().Position());
}
