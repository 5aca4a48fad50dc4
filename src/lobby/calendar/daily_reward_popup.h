/// The login calendar's popup: a tile for each day of the week, and the chests that login days
/// open.
#pragma once

#include <vector>

#include "framework/views/ui_popup.h"

class Button;
class DailyLoginTimesRewardItem;
class DailyRewardData;
class DailyRewardItem;
class Image;

class DailyRewardPopup : public UIPopup<DailyRewardPopup> {
 public:
  Ref<DailyRewardData> loginData;
  std::vector<Ref<DailyRewardItem>> dailyRewardItems;
  std::vector<Ref<DailyLoginTimesRewardItem>> loginTimeRewardItems;
  /// Fills by a seventh with each login day.
  Ref<Image> loginProgressIm;
  Ref<Button> okBtn;
  Ref<Button> closeBtn;

  void OnOpen() override;
  void ShowViews();
  void ShowWeekReward(int week);
  void ShowLoginTimeReward();
  /// What is unclaimed stays for later.
  void CheckClaimAndClose() { Close(); }

 private:
  void Start() override;
};

void LayOutDailyRewardPopup(DailyRewardPopup& popup);
