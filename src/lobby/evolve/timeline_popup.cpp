/*
 * Fills the row of ages from the player's progress, then either jumps to the current age or plays
 * the ride to a new one. The ride is a routine that draws the row, waits, and moves line and
 * content together; _effectDone is false until the move completes, and ClosePopup does nothing in
 * the meantime. The caller's action waits in _pendingAction, and whichever comes first, the
 * routine or OnClose, runs it.
 */
#include "lobby/evolve/timeline_popup.h"

#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/drawing/particle_emitter.h"
#include "engine/scene/rect_transform.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lobby/effects/reveal_effect.h"
#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"

namespace {

constexpr float DEPARTURE_DELAY = 1;  // seconds

}  // namespace

void AgeIntimeLineInfo::SetView(Sprite ageIcon, std::string_view ageName,
                                std::string_view ageDescribe, bool ageUnlock, int index) {
  if (index == 0) SetupAgeBegin();
  ageIconImg->SetSprite(ageUnlock ? ageIcon : unKnowIcon);
  ageNameTxt->SetText(ageUnlock ? ageName : "");
  ageDescribeTxt->SetText(ageUnlock ? ageDescribe : "");
  // An entry owns the line that leads to it, so reaching age 2 fills the stretch between 1 and 2.
  lineFill->SetFillAmount(ageUnlock ? 1 : 0);
}

// No age comes before the first, so its line is hidden and the dot shown instead. Nothing here
// reverses this, so it suits only the entry at index 0.
void AgeIntimeLineInfo::SetupAgeBegin() {
  lineBg->SetActive(false);
  lineFill->GetNode().SetActive(false);
  dot->SetActive(true);
}

void AgeIntimeLineInfo::UpdateLineFill(float duration) { tween::Fill(lineFill, 1, duration); }

void AgeIntimeLineInfo::LineFillZero() { lineFill->SetFillAmount(0); }

void TimelinePopup::Start() {
  close->onClick.AddListener(this, &TimelinePopup::ClosePopup);
  closeOut->onClick.AddListener(this, &TimelinePopup::ClosePopup);
}

void TimelinePopup::ShowView() {
  _effectDone = true;
  const PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  // The row is filled once for each timeline. A new age within the same timeline comes in through
  // ShowActionEvolve, which refills the row itself.
  if (_firstOpen && _shownTimeline == progress.currentTimeline) return Open();

  _firstOpen = true;
  SetupAgeInfo();
  ScrollTo(progress.currentUnlockAge);
}

void TimelinePopup::SetupAgeInfo() {
  const PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  _shownTimeline = progress.currentTimeline;
  for (int index = 0; index < std::ssize(ageInfos); ++index) {
    // With currentUnlockAge at 2, entries 0 to 2 show as unlocked, and only entry 2 has the halo.
    const GenesisData& age = ageData->Age(index);
    ageInfos[index]->SetView(age.ageIcon, age.ageName, age.describe,
                             progress.currentUnlockAge >= index, index);
    ageInfos[index]->halo->SetActive(progress.currentUnlockAge == index);
  }
}

Vec2 TimelinePopup::ContentPositionFor(int index) const {
  // The layout is brought up to date before a position is read from it. An entry at x = 460 gives
  // -460, as the content moves left by as much as the entry lies to the right.
  LayoutGroup::ArrangeAll();
  return {-ageInfos.at(index)->myRectTransform->LocalPosition().x, 0};
}

void TimelinePopup::ScrollTo(int indexTarget) {
  scrollView->content->SetLocalPosition(ContentPositionFor(indexTarget));
}

void TimelinePopup::ShowActionEvolve(int indexTarget, std::function<void()> action) {
  StartRoutine(ScrollDelayToEnumerator(indexTarget, std::move(action)));
}

Routine TimelinePopup::ScrollDelayToEnumerator(int indexTarget, std::function<void()> action) {
  _effectDone = false;
  _pendingAction = std::move(action);
  SetupAgeInfo();
  // Starts at the age being left, so the target must be at least 1; for 0, at() would throw on
  // index -1.
  ScrollTo(indexTarget - 1);
  // SetupAgeInfo has just drawn this line full, as the age is already unlocked, so it is emptied
  // for the ride to fill.
  ageInfos.at(indexTarget)->LineFillZero();
  co_await WaitSeconds(DEPARTURE_DELAY);

  ageInfos.at(indexTarget)->UpdateLineFill(duration);
  tween::LocalMove(scrollView->content, ContentPositionFor(indexTarget), duration)
      .OnComplete([this, indexTarget] {
        _effectDone = true;
        Celebrate(indexTarget);
      });
  RunPendingAction();
}

void TimelinePopup::RunPendingAction() {
  // The member is emptied before the call, so an action that leads back here finds nothing to run
  // a second time.
  if (const auto action = std::exchange(_pendingAction, nullptr)) action();
}

void TimelinePopup::Celebrate(int index) {
  ageInfos.at(index)->arrivalAnim->Play(RevealClip(RevealStrength::Grand));
  confetti->Play();
}

void TimelinePopup::ClosePopup() {
  if (_effectDone) Close();
}

void TimelinePopup::OnClose(std::function<void()> onComplete) {
  RunPendingAction();
  UIPopupBase::OnClose(std::move(onComplete));
}
