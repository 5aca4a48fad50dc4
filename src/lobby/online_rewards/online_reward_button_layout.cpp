/*
 * Builds the entry as a holder, the content that the lock hides, and the button with its component
 * inside that. ShowViews uses the data, the caption and the dot without a null check, so all three
 * must be set before OnEnable runs.
 */
#include "battle/screen/game_play_screen.h"
#include "framework/theme/theme.h"
#include "lobby/locks/feature_unlock_item.h"
#include "lobby/online_rewards/online_reward_button.h"
#include "lobby/online_rewards/online_reward_data.h"

OnlineRewardButton& AddOnlineRewardButton(Node& column) {
  // The lock and the button each hide a node of their own, so neither undoes the other.
  RectTransform& holder = column.AddRect("OnlineReward", place::Sized(HOME_ENTRY_SIZE));
  RectTransform& content = holder.AddRect("Unlocked", place::Fill());
  HideUntilUnlocked(holder, content, FeatureType::OnlineReward);

  // The dashes stand until ShowViews writes the first countdown.
  Button& entry =
      AddHomeEntry(content, "OnlineRewardButton.onlineBtn", "icons/online_gift", "--:--");
  auto& button = entry.GetNode().Add<OnlineRewardButton>();
  button.onlineBtn = entry;
  button.rewardData = OnlineRewardData::GetInstance();
  button.timeCounterTxt = theme::NameCaption(entry, "OnlineRewardButton.timeCounterTxt");
  button.notifyGo = theme::AddRedDot(entry.GetNode(), "OnlineRewardButton.notifyGo");
  return button;
}
