/// A view animation that plays two named clips. Each of them must end with an event that calls
/// `AnimationCallBack::OnCompleteAnimation`.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "framework/views/animations/animation.h"

/// Passes a clip's end event on to whoever started the clip.
class AnimationCallBack : public Component {
 public:
  void SetCallBack(std::function<void()> callback);
  /// The callback stays set.
  void OnCompleteAnimation();

 private:
  std::function<void()> _callBack;
};

class UIWithClipAnimation : public Component, public IAnimation {
 public:
  /// Both are taken from the node, or added to it, when it wakes.
  Ref<ClipPlayer> anim;
  Ref<AnimationCallBack> animCallBack;
  std::string openAnim;
  std::string reverseAnim;

  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;
  IAnimation& OnStop() override;
  std::vector<std::string> GetListAnimation() const;

 private:
  void Awake() override;
};
