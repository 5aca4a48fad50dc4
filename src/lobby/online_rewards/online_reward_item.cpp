/*
 * Draws one step in its present state and claims it when tapped. ShowViews has to run before a tap
 * can count: it keeps the data, the index and whether the step can be claimed, and ClaimReward
 * relies on all three.
 */
#include "lobby/online_rewards/online_reward_item.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/overlays/reward_flight.h"
#include "lobby/online_rewards/online_reward_data.h"
#include "services/analytics/firebase_utils.h"

void OnlineRewardItem::Start() {
  claimBtn->onClick.AddListener(this, &OnlineRewardItem::ClaimReward);
}

void OnlineRewardItem::ShowViews(OnlineRewardData& data, int index) {
  _data = data;
  _rewardIndex = index;
  _isCanReward = data.IsCanClaim(index);

  const OnlineStep& step = data.OnlineSteps().at(index);
  gemRewardTxt->SetText(std::to_string(step.gemReward));
  timeTxt->SetText(fmt::format("{}m", step.minuteCondition));

  // A claimed step shares look 1 with one not yet reached.
  const int look = _isCanReward ? 0 : 1;
  itemFrameIm->SetSprite(frameSprites[look]);
  dotIm->SetSprite(dotSprites[look]);
  const bool isRewarded = data.IsRewarded(index);
  // Just one of the three is shown, since a step that can be claimed is never a claimed one.
  disableGo->SetActive(!_isCanReward && !isRewarded);
  readyGo->SetActive(_isCanReward);
  rewardedGo->SetActive(isRewarded);
}

void OnlineRewardItem::ClaimReward() {
  if (!_isCanReward) return;

  _data->ClaimReward(_rewardIndex);
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Gem, gemTrs->Position());
  FirebaseUtils::LogEventsAPI("online_reward_claim", {{"level", _rewardIndex}});
}
