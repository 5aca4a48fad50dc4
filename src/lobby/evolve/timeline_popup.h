/// The ages of the player's timeline on a line that scrolls sideways. After an evolve it travels
/// to the new age, and cannot be closed until it is there.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/drawing/sprite.h"
#include "framework/views/ui_popup.h"

class AllTimelineData;
class Button;
class ClipPlayer;
class Image;
class ParticleEmitter;
class ScrollView;
class Text;

/// One age, with the stretch of line that leads to it.
class AgeIntimeLineInfo : public Component {
 public:
  Sprite unKnowIcon;
  Ref<RectTransform> myRectTransform;
  Ref<Image> ageIconImg;
  Ref<Text> ageNameTxt;
  Ref<Text> ageDescribeTxt;
  Ref<Node> lineBg;
  Ref<Image> lineFill;
  /// Where the line begins.
  Ref<Node> dot;
  /// Marks the player's own age.
  Ref<Node> halo;
  Ref<ClipPlayer> arrivalAnim;

  void SetView(Sprite ageIcon, std::string_view ageName, std::string_view ageDescribe,
               bool ageUnlock, int index);
  void SetupAgeBegin();
  void UpdateLineFill(float duration);
  void LineFillZero();
};

class TimelinePopup : public UIPopup<TimelinePopup> {
 public:
  Ref<AllTimelineData> ageData;
  Ref<ScrollView> scrollView;
  std::vector<Ref<AgeIntimeLineInfo>> ageInfos;
  Ref<Button> close;
  Ref<Button> closeOut;
  Ref<ParticleEmitter> confetti;
  /// Seconds of the way from one age to the next.
  float duration = 0.9f;

  /// For a look at the ages, with no animation.
  void ShowView();
  /// `action` runs when the line begins to move, or sooner if another popup closes this one.
  void ShowActionEvolve(int indexTarget, std::function<void()> action);
  void SetupAgeInfo();
  void ScrollTo(int indexTarget);
  void ClosePopup();
  void OnClose(std::function<void()> onComplete) override;

 private:
  void Start() override;
  Routine ScrollDelayToEnumerator(int indexTarget, std::function<void()> action);
  /// Where the content stands while that entry is in the middle.
  Vec2 ContentPositionFor(int index) const;
  void Celebrate(int index);
  void RunPendingAction();

  std::function<void()> _pendingAction;
  bool _firstOpen = false;
  bool _effectDone = false;
  int _shownTimeline = 0;
};

void LayOutTimelinePopup(TimelinePopup& popup);
