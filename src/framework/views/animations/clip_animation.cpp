/*
 * Runs a view's opening and closing as clips: each start sets the relay's callback and plays its
 * clip, whose end event goes through the relay to the view's own completion.
 */
#include "framework/views/animations/clip_animation.h"

#include "engine/scene/node.h"
#include "framework/logging/kr_logger.h"

void AnimationCallBack::SetCallBack(std::function<void()> callback) {
  _callBack = std::move(callback);
  KRLogger::Log("Set Animation CallBack");
}

void AnimationCallBack::OnCompleteAnimation() {
  KRLogger::Log("Invoke Animation CallBack On Complete");
  // A copy, since the callback may start another clip and so replace itself.
  if (const auto callback = _callBack) callback();
}

void UIWithClipAnimation::Awake() {
  anim = GetNode().GetOrAdd<ClipPlayer>();
  animCallBack = GetNode().GetOrAdd<AnimationCallBack>();
}

IAnimation& UIWithClipAnimation::OnStart() {
  // Set before playing, as the relay has one slot, which must belong to the clip now starting.
  animCallBack->SetCallBack([this] { CompleteStart(); });
  anim->Play(openAnim);
  return *this;
}

IAnimation& UIWithClipAnimation::OnReverse() {
  animCallBack->SetCallBack([this] { CompleteReverse(); });
  anim->Play(reverseAnim);
  return *this;
}

IAnimation& UIWithClipAnimation::OnStop() {
  anim->Stop();
  return *this;
}

// Needs Awake to have run, since anim is set there.
std::vector<std::string> UIWithClipAnimation::GetListAnimation() const {
  std::vector<std::string> names;
  for (const Clip& clip : anim->clips) names.push_back(clip.name);
  return names;
}
