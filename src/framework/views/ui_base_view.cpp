/*
 * Opens and closes a view through the animation on its node, which is looked up on first use and
 * kept. The node stays active until the closing has completed.
 */
#include "framework/views/ui_base_view.h"

#include "framework/audio/audio_manager.h"
#include "framework/views/animations/tween_animations.h"
#include "platform/log.h"

void UIBaseView::Close() {
  AudioManager::Instance().PlayAudio(AudioType::ButtonClose);
  OnClose(nullptr);
}

void UIBaseView::OnOpen() { Anim().OnStop().OnStart(); }

// The callback given here is dropped; an override that must call it closes through
// `ReverseAndHide`.
void UIBaseView::OnClose(std::function<void()> /*onComplete*/) {
  Anim().OnStop().OnReverse().SetReverseCompleteCallBack([this] { GetNode().SetActive(false); });
}

IAnimation& UIBaseView::Anim() {
  if (!_anim) _anim = GetNode().Get<IAnimation>();
  if (!_anim) _anim = GetNode().Add<UIDefaultAnimation>();
  return *_anim;
}

void UIBaseView::ShowInFront() {
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
}

void UIBaseView::ReverseAndHide(std::function<void()> onComplete) {
  // The callback is in place before the closing starts.
  Anim().SetReverseCompleteCallBack([this, onComplete = std::move(onComplete)] {
    Log::Info("Close View: {}", Name());
    GetNode().SetActive(false);
    if (onComplete) onComplete();
  });
  Anim().OnReverse();
}
