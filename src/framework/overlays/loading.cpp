/*
 * Shows pooled spinners that fade in and out. Each LoadingItem enters itself in the shared
 * Instances list when enabled and leaves it when disabled, which is how Loading::Close finds what
 * is showing. Closing starts a fade whose end returns the item to the pool.
 */
#include "framework/overlays/loading.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "framework/pool/kr_pool.h"

namespace {

constexpr float FADE_TIME = 0.2f;  // seconds

std::vector<Ref<LoadingItem>>& Instances() { return PerRun<std::vector<Ref<LoadingItem>>>(); }

}  // namespace

void LoadingItem::OpenLoading(bool isAutoClose) {
  GetNode().SetActive(true);
  GetRect().SetAnchoredPosition({0, 0});
  group->SetAlpha(0);
  FadeTo(1);
  if (!isAutoClose) return;
  // A timer left from an earlier opening would close this one too soon.
  _timerCt.Stop();
  _timerCt = StartRoutine(CloseWhenTimeIsUp());
}

void LoadingItem::CloseLoading() {
  FadeTo(0).OnComplete([this] { KRPool::DeSpawn(GetNode()); });
}

void LoadingItem::OnEnable() {
  StartRoutine(Rotate());
  Instances().push_back(this);
}

void LoadingItem::OnDisable() {
  _fadeTween.Kill();
  // Pooled items are used again, so the next spin starts upright.
  if (rotateGo) rotateGo->SetLocalRotation(0);
  std::erase(Instances(), this);
}

Routine LoadingItem::Rotate() {
  while (true) {
    rotateGo->SetLocalRotation(rotateGo->LocalRotation() + rotateSpeed * Time::Delta());
    co_await NextFrame();
  }
}

Routine LoadingItem::CloseWhenTimeIsUp() {
  co_await WaitSeconds(timeAutoStop);
  CloseLoading();
}

Tween LoadingItem::FadeTo(float alpha) {
  _fadeTween.Kill();
  _fadeTween = tween::Fade(group, alpha, FADE_TIME);
  return _fadeTween;
}

void Loading::Open(bool isAutoClose) {
  Close();
  const Loading& loading = Instance();
  LoadingItem* item = KRPool::Spawn(loading.itemTemplate, loading.contentHolder.Get());
  if (item) item->OpenLoading(isAutoClose);
}

void Loading::Close() {
  // The despawn waits for the fade to end, so OnDisable does not erase from the list during this
  // loop.
  for (const auto& item : Instances()) item->CloseLoading();
}
