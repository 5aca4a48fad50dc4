/*
 * Reveals stones with a routine that spawns one slot at a time into the content node. For some
 * stones the routine also plays a shake and waits on a flag, which the clip's end event clears
 * through the callback registered at start. When the last slot is out, the popup is marked
 * complete, and only then does the continue button work. Closing announces the new stones and then
 * stops the routine and despawns the slots.
 */
#include "lobby/stones/gacha_result_popup.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/kr_pool.h"
#include "framework/signals/game_signal.h"
#include "framework/views/animations/clip_animation.h"
#include "lobby/stones/gacha_stone_item.h"
#include "model/stones/stone_data.h"
#include "services/analytics/firebase_utils.h"

void GachaResultPopup::Start() {
  animCallBack->SetCallBack([this] { OnShakeComplete(); });
  outCloseBtn->onClick.AddListener(this, &GachaResultPopup::ClosePopup);
}

void GachaResultPopup::ShowViews(std::vector<StoneDropItem> items) {
  // Stops a reveal left from an earlier call, so two routines never fill the same content.
  ClearSlots();
  SetComplete(false);
  stoneDetail->SetActive(false);
  // Set before the first spawn, because the layout places each slot for the final count.
  Ref(content->Get<GachaSlotLayout>())->slotCount = static_cast<int>(items.size());
  StartRoutine(IEShowGachaItems(std::move(items)));
  AudioManager::Instance().PlayAudio(AudioType::GachaOpen);
  FirebaseUtils::LogEventsAPI("gacha_stone");
}

Routine GachaResultPopup::IEShowGachaItems(std::vector<StoneDropItem> items) {
  for (const StoneDropItem& item : items) {
    SpawnSlot(item);
    // An UnCommon stone does not shake even with isNeedShake set; the flag is then false and the
    // wait below passes at once.
    _isOnCameraShake = item.isNeedShake && item.RarityType() > StoneRarityType::UnCommon;
    if (_isOnCameraShake) shakeAnim->Play(SHAKE_CLIP);
    co_await WaitUntil([this] { return !_isOnCameraShake; });
    co_await WaitSeconds(timeBwSpawn);
  }
  SetComplete(true);
  co_await WaitSeconds(timeBwSpawn);
  if (items.size() == 1) Describe(items.front().Stone());
}

void GachaResultPopup::SpawnSlot(const StoneDropItem& item) {
  GachaStoneItem& slot = *KRPool::Spawn(gachaItem, content.Get());
  slot.GetNode().SetLocalPosition({0, 0});
  slot.GetNode().SetAsLastSibling();
  slot.UpdateItem(item);
}

void GachaResultPopup::Describe(const StoneItem& stone) {
  stoneDetail->SetActive(true);
  stoneNameTxt->SetText(stone.stoneName);
  stoneInfoTxt->SetText(stone.Description());
}

void GachaResultPopup::SetComplete(bool isComplete) {
  _isCompleteGacha = isComplete;
  outCloseBtn->SetInteractable(isComplete);
  // Alpha 0 only hides the button; the line above is what blocks its clicks.
  outCloseBtn->GetNode().GetOrAdd<CanvasGroup>().SetAlpha(isComplete ? 1 : 0);
}

void GachaResultPopup::ClearSlots() {
  StopAllRoutines();
  KRPool::DeSpawnAll(gachaItem);
}

void GachaResultPopup::ClosePopup() {
  if (_isCompleteGacha) Close();
}

void GachaResultPopup::OnClose(std::function<void()> onComplete) {
  GameSignal::UI().OnGachaStoneComplete.Dispatch();
  StoneData::OnStoneUpdate().Dispatch();
  ClearSlots();
  UIPopupBase::OnClose(std::move(onComplete));
}
