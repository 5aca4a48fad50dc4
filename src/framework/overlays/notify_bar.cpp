/*
 * Shows queued banners in order through a single routine, which pushes up the banners already
 * shown, starts the next one and waits for its slide to end. From then on each banner runs on its
 * own tween sequence, which fades it, returns it to the pool and takes it off the list of shown
 * banners. Banners are reused, so `Reset` has to come before a banner is filled and queued.
 */
#include "framework/overlays/notify_bar.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/pool/kr_pool.h"

namespace {

constexpr float PARKED_X = 10000;
constexpr Vec2 START_POSITION{900, -150};
constexpr float ROW_HEIGHT = 210;
constexpr float PULSE_SCALE = 1.2f;

// Seconds.
constexpr float SLIDE_TIME = 0.3f;
constexpr float PULSE_TIME = 0.2f;
constexpr float FADE_TIME = 0.3f;
constexpr float PUSH_TIME = 0.2f;
constexpr float PUSHED_OUT_FADE_TIME = 0.1f;

}  // namespace

// Clears what the last showing left behind, such as an alpha of 0. A stale `_isCompleteMoveShow`
// would let `ShowQueued` go on without waiting for the slide.
void NotifyBarItem::Reset() {
  _moveUpTween.Kill();
  _isCompleteMoveShow = false;
  _completeShow = false;
  cv->SetAlpha(1);
  content->SetLocalScale(1.f);
  content->SetAnchoredPosition({PARKED_X, _lastPosY});
  GetNode().SetActive(true);
}

// Without an icon the image's node is hidden, and the native size is taken only from a real
// sprite.
void NotifyBarItem::SetInfo(const NotifyInfo& info) {
  txtDes->SetText(info.description);
  ic->GetNode().SetActive(static_cast<bool>(info.icon));
  ic->SetSprite(info.icon);
  if (info.icon) ic->SetNativeSize();
}

// Read when `ShowNotify` builds its sequence, so a later change does not affect a banner that is
// already showing.
NotifyBarItem& NotifyBarItem::SetTimeShow(float delay) {
  _timeDelay = delay;
  return *this;
}

// With a delay of 1.5 the banner lasts 0.3 + 0.2 + 0.2 + 1.5 + 0.3 = 2.5 seconds. The flag is set
// after the first 0.3, so the next banner may start during the pulse.
NotifyBarItem& NotifyBarItem::ShowNotify() {
  _sequence.Kill();
  _countMoveUp = 0;
  _lastPosY = START_POSITION.y;
  content->SetLocalScale(1.f);
  content->SetAnchoredPosition(START_POSITION);
  _sequence = tween::NewSequence(this)
                  .Append(tween::AnchorMoveX(content, 0, SLIDE_TIME))
                  .AppendCallback([this] { _isCompleteMoveShow = true; })
                  .Append(tween::Scale(content, PULSE_SCALE, PULSE_TIME))
                  .Append(tween::Scale(content, 1.f, PULSE_TIME))
                  .AppendInterval(_timeDelay)
                  .Append(tween::Fade(cv, 0, FADE_TIME))
                  .OnComplete([this] { Finish(); });
  return *this;
}

// Does nothing while the banner is still sliding in or once it has finished. The first push takes
// y from -150 to 60, the second towards 270 while the banner fades out.
void NotifyBarItem::MoveUp() {
  if (!_isCompleteMoveShow || _completeShow) return;
  _lastPosY += ROW_HEIGHT;
  // The target comes from `_lastPosY`, not from where the banner is now, so cutting a push short
  // loses no height.
  _moveUpTween.Kill();
  _moveUpTween = tween::AnchorMoveY(content, _lastPosY, PUSH_TIME);
  // After one push the original sequence carries on and ends the banner at its usual time.
  if (++_countMoveUp == 1) return;
  _sequence.Kill();
  _sequence = tween::Fade(cv, 0, PUSHED_OUT_FADE_TIME).OnComplete([this] { Finish(); });
}

void NotifyBarItem::Finish() {
  _completeShow = true;
  KRPool::DeSpawn(GetNode());
  NotifyBar::Instance().RemoveNotify(*this);
}

void NotifyBar::RemoveNotify(const NotifyBarItem& notify) { std::erase(_lsLastNotify, &notify); }

// A null `info` skips `SetInfo`, so a reused banner keeps its old text and icon.
void NotifyBar::Enqueue(const NotifyInfo* info) {
  NotifyBarItem* banner = KRPool::Spawn(notifyAchievementTemplate, parentNotify.Get());
  if (!banner) return;
  banner->Reset();
  banner->SetTimeShow(showTime);
  if (info) banner->SetInfo(*info);
  _queueShow.push_back(banner);
  if (!_showing) _showing = StartRoutine(ShowQueued());
}

Routine NotifyBar::ShowQueued() {
  while (!_queueShow.empty()) {
    // `MoveUp` leaves removal to a tween's completion, because erasing from this list during the
    // loop would break the iteration.
    for (const auto& shown : _lsLastNotify) shown->MoveUp();
    const Ref<NotifyBarItem> banner = _queueShow.front();
    _queueShow.pop_front();
    _lsLastNotify.push_back(banner->ShowNotify());
    co_await WaitUntil([banner] { return banner->IsCompleteMoveShow(); });
  }
}
