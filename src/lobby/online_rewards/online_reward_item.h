/// One step in the popup of the online rewards: not yet reached, ready, or claimed.
#pragma once

#include <array>

#include "engine/drawing/sprite.h"
#include "engine/scene/component.h"

class Button;
class Image;
class OnlineRewardData;
class Text;

class OnlineRewardItem : public Component {
 public:
  Ref<Text> gemRewardTxt;
  Ref<Text> timeTxt;
  Ref<Image> itemFrameIm;
  /// The step's mark on the progress bar.
  Ref<Image> dotIm;
  /// Each for a step that can be claimed, and for one that cannot.
  std::array<Sprite, 2> frameSprites;
  std::array<Sprite, 2> dotSprites;
  /// One of these is shown: the step is not yet reached, ready, or claimed.
  Ref<Node> disableGo;
  Ref<Node> readyGo;
  Ref<Node> rewardedGo;
  Ref<Button> claimBtn;
  /// Where the gems start their flight.
  Ref<Node> gemTrs;

  void ShowViews(OnlineRewardData& data, int index);
  void ClaimReward();

 private:
  void Start() override;

  Ref<OnlineRewardData> _data;
  int _rewardIndex = 0;
  bool _isCanReward = false;
};
