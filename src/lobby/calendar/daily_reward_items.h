/// What is tapped in the login calendar: the tile of a day, and the chest for a number of login
/// days.
#pragma once

#include <array>

#include "engine/drawing/sprite.h"
#include "engine/scene/component.h"

class Button;
class DailyRewardData;
class Image;
class Text;
struct DailyRewardInfo;

/// What the two have in common.
class CalendarItem : public Component {
 public:
  Ref<Button> claimBtn;
  Ref<Image> rewardIm;
  Ref<Text> rewardCountTxt;
  /// The tick and the veil of a claimed reward.
  Ref<Node> rewardedGo;
  Ref<Node> lockGo;
  Ref<Node> notifyGo;

  virtual void ClaimReward() = 0;

 protected:
  void ShowReward(const DailyRewardInfo& reward, bool isCanReward);

  Ref<DailyRewardData> _loginEventData;

 private:
  void Start() override;
};

class DailyRewardItem : public CalendarItem {
 public:
  Ref<Image> frameIm;
  Ref<Text> dayTxt;
  /// For a day that cannot be claimed, and for one that can. The last day keeps its own frame.
  std::array<Sprite, 2> frameSprites;

  void ShowViews(DailyRewardData& data, int week, int day);
  void ClaimReward() override;

 private:
  int _week = 0;
  int _day = 0;
  bool _isCanReward = false;
};

class DailyLoginTimesRewardItem : public CalendarItem {
 public:
  void ShowViews(DailyRewardData& data, int index);
  void ClaimReward() override;

 private:
  int _loginTimeIndex = 0;
};
