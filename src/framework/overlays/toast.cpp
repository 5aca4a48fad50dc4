/*
 * Shows a toast by taking an item from the pool, setting it up and running one tween sequence that
 * ends by returning it. Items list themselves while enabled, and `Close` uses that list to return
 * whatever is showing. `Show` closes first, which keeps it to one toast at a time.
 */
#include "framework/overlays/toast.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/pool/kr_pool.h"

namespace {

constexpr float ENTER_DISTANCE = 100;
constexpr float ENTER_TIME = 0.2f;  // seconds
constexpr float LEAVE_DISTANCE = 50;
constexpr float LEAVE_TIME = 0.1f;  // seconds

std::vector<Ref<ToastItem>>& Instances() { return PerRun<std::vector<Ref<ToastItem>>>(); }

}  // namespace

ToastItem& ToastItem::SetTimeShow(float seconds) {
  _timeShow = seconds;
  return *this;
}

ToastItem& ToastItem::SetStartPosY(float position) {
  _showPosY = position;
  return *this;
}

ToastItem& ToastItem::SetText(std::string_view text) {
  toastTxt->SetText(text);
  return *this;
}

// The setters must be called first, as their values are read while the sequence is built. For a
// position of 0 the toast rises from -100 to 0 and leaves towards 50; with a time of 1.3 it lasts
// 0.2 + 1.3 + 0.1 = 1.6 seconds.
void ToastItem::ShowToast() {
  GetNode().SetActive(true);
  rectTrs->SetAnchoredPosition({0, _showPosY - ENTER_DISTANCE});
  group->SetAlpha(0);
  _moveSeq.Kill();
  _moveSeq = tween::NewSequence(this)
                 .Append(tween::Fade(group, 1, ENTER_TIME))
                 .Join(tween::AnchorMoveY(rectTrs, _showPosY, ENTER_TIME))
                 .AppendInterval(_timeShow)
                 .Append(tween::AnchorMoveY(rectTrs, _showPosY + LEAVE_DISTANCE, LEAVE_TIME))
                 .Join(tween::Fade(group, 0, LEAVE_TIME))
                 .UseRealTime()
                 .OnComplete([this] { KRPool::DeSpawn(GetNode()); });
}

void ToastItem::OnEnable() { Instances().push_back(this); }

void ToastItem::OnDisable() {
  // Otherwise the sequence of a toast closed early could still complete and return the item to the
  // pool during its next showing.
  _moveSeq.Kill();
  std::erase(Instances(), this);
}

void Toast::Show(std::string_view text, float timeShow, float showPosY) {
  // Has to come before the spawn: the new item lists itself when enabled and would be closed too.
  // It also frees the old item for reuse.
  Close();
  const Toast& toast = Instance();
  ToastItem* item = KRPool::Spawn(toast.itemTemplate, toast.contentHolder.Get());
  if (item) item->SetStartPosY(showPosY).SetTimeShow(timeShow).SetText(text).ShowToast();
}

void Toast::Close() {
  // A copy, since returning an item runs `OnDisable`, which erases it from the list.
  const auto shown = Instances();
  for (const auto& item : shown) KRPool::DeSpawn(item->GetNode());
}
