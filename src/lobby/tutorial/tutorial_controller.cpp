/*
 * Decides when a tutorial is due and leads the player through its steps. Battle signals and the
 * first start call StartTutorial, which replaces the running routine with a new Run. Run awaits
 * Guide for one step after another, and Guide calls Show every frame with the cue that fits the
 * moment. One routine runs at a time, and _shown records the cue on display, so guides should be
 * shown and hidden through Show and HideGuides to keep it true.
 */
#include "lobby/tutorial/tutorial_controller.h"

#include <algorithm>

#include "battle/modes/meat_status.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "framework/catalogues/object_finder.h"
#include "framework/extensions/deferred_calls.h"
#include "framework/signals/game_signal.h"
#include "lobby/tutorial/focus_item.h"
#include "lobby/tutorial/text_tutorial.h"
#include "model/ages/timeline_data.h"
#include "model/features/unlock_feature_data.h"
#include "model/player/player_model.h"

namespace {

// Seconds of scaled time.
constexpr float STEP_PAUSE = 0.5f;
/// Without the spotlight the text lies over the game, so it does not stay.
constexpr float READING_TIME = 5;

constexpr int DUNGEON_AGE = 3;

bool IsUnlocked(FeatureType type) { return UnlockFeatureData::GetInstance().IsUnlocked(type); }

/// An anchor may sit on a part of its button, and only the button hears the click.
RectTransform& ControlOf(const Node& anchor) {
  // Falls back to the anchor's own rectangle when no button is found. The anchor must then carry a
  // DestinationPoint itself.
  const Component* button = anchor.GetInParents<Button>();
  return (button ? button : anchor.Get<DestinationPoint>())->GetRect();
}

// True if any active popup does not contain the control, so a control inside one popup still
// counts as behind when a second is open. Without a popup holder nothing is.
bool IsBehindPopup(const Node& control) {
  const Node* popups = ObjectFinder::GetObject(ObjectID::PopupHolder);
  return popups && std::ranges::any_of(popups->Children(), [&control](const Node& popup) {
           return popup.IsActive() && !control.IsWithin(popup);
         });
}

/// The steps already done led to a screen. When the player has left that, they lead there again.
void RewindIfAstray(TutorialData& tutorial) {
  // The first undone step tells where the player should be. If its destination has no point now,
  // all steps are rewound; if no step is left undone, nothing changes.
  const auto next = std::ranges::find(tutorial.stepInfos, false, &TutorialStep::Complete);
  if (next == tutorial.stepInfos.end() || DestinationPoint::First(next->destination)) return;
  std::ranges::for_each(tutorial.stepInfos, &TutorialStep::Rewind);
}

}  // namespace

void TutorialController::OnEnable() {
  GameSignal::Battle().OnEndBattle.AddListener(this, &TutorialController::OnEndBattle);
  GameSignal::Battle().OnUpdateMeat.AddListener(this, &TutorialController::RunTutSpawnUnit);
  GameSignal::Battle().EvolveAge.AddListener(this, &TutorialController::OnEvolveAge);
}

// Mirrors OnEnable, so switching the node off in CheckAllTutDone also ends the listening.
void TutorialController::OnDisable() {
  GameSignal::Battle().OnEndBattle.RemoveListeners(this);
  GameSignal::Battle().OnUpdateMeat.RemoveListeners(this);
  GameSignal::Battle().EvolveAge.RemoveListeners(this);
}

void TutorialController::Start() {
  GameExtension::WaitNewFrame(this, [this] { OnFirstStart(); });
}

void TutorialController::CheckAllTutDone() {
  if (std::ranges::all_of(tutorials, &TutorialData::IsComplete)) GetNode().SetActive(false);
}

void TutorialController::OnFirstStart() {
  if (PlayerModel::PlayerBattleCount().Value() <= 0) StartTutorial(TutorialType::StartBattle);
}

void TutorialController::RunTutSpawnUnit(const MeatStatus& meatStatus) {
  TutorialData* tutorial = FindPending(TutorialType::SpawnUnit);
  const int price = timelineData->ages.front().characters.front().meatCost;
  if (!tutorial || meatStatus.currentMeat < static_cast<float>(price)) return;
  StartTutorial(TutorialType::SpawnUnit);
  // Marked done as soon as it starts, because meat updates keep coming and each would otherwise
  // restart it. The routine goes on guiding, as it holds its own pointer.
  tutorial->SetComplete();
}

void TutorialController::OnEndBattle() {
  if (FindPending(TutorialType::UpgradeFood) && IsUnlocked(FeatureType::Upgrade)) {
    return StartTutorial(TutorialType::UpgradeFood);
  }
  // Each start replaces the one before it, so the last that is due runs.
  if (IsUnlocked(FeatureType::Stone)) StartTutorial(TutorialType::GachaStone);
  // With stones and evolving both unlocked and pending, the stone tutorial is replaced before its
  // first frame. If evolving is already done, this call does nothing and the stone tutorial stays.
  if (IsUnlocked(FeatureType::Evolve)) StartTutorial(TutorialType::EvolveAge);
  const auto age = static_cast<float>(PlayerModel::PlayerAgeInfo().currentUnlockAge);
  if (currentUnlockDungeon <= age && IsUnlocked(FeatureType::Dungeon)) {
    StartTutorial(TutorialType::DungeonMode);
  }
}

void TutorialController::OnEvolveAge(int age) {
  if (age == DUNGEON_AGE) StartTutorial(TutorialType::DungeonMode);
}

// Null if there is no such tutorial or it is complete. The pointer leads into `tutorials` and Run
// keeps it across frames, so the container must not move its elements meanwhile.
TutorialData* TutorialController::FindPending(TutorialType type) const {
  const auto tutorial = std::ranges::find(tutorials, type, &TutorialData::type);
  return tutorial == tutorials.end() || tutorial->IsComplete() ? nullptr : &*tutorial;
}

void TutorialController::StartTutorial(TutorialType type) {
  TutorialData* tutorial = FindPending(type);
  if (!tutorial) return;
  // The old routine goes first, or it could show its cue again. A stopped routine never reaches
  // the HideGuides at its end, so the guides are cleared here.
  _runTutCt.Stop();
  HideGuides();
  _runTutCt = StartRoutine(Run(tutorial));
}

Routine TutorialController::Run(TutorialData* tutorial) {
  co_await NextFrame();
  co_await NextFrame();
  RewindIfAstray(*tutorial);
  for (TutorialStep& step : tutorial->stepInfos) {
    co_await Guide(&step);
    // Guide also returns when its anchor is gone or hidden. The tutorial then ends without being
    // marked complete here, so a later signal can start it again.
    if (!step.Complete()) co_return;
    co_await WaitSeconds(STEP_PAUSE);
  }
  tutorial->SetComplete();
  CheckAllTutDone();
}

Routine TutorialController::Guide(TutorialStep* step) {
  const Ref<Node> anchor = DestinationPoint::First(step->destination);
  Cue cue = step->isFocusItem ? Cue::Spotlight : Cue::ArrowWithText;
  float timeRead = 0;
  while (!step->Complete() && anchor && anchor->IsActiveInHierarchy()) {
    // Counts only while the text is up. After 3 seconds of reading, a popup that hides the text
    // pauses the count, and 2 seconds remain once it closes.
    if (_shown == Cue::ArrowWithText) timeRead += Time::Delta();
    // The loop runs only while the step is undone, so a release seen here has not completed it and
    // is taken as a tap elsewhere.
    const bool isTappedElsewhere = _shown == Cue::Spotlight && Input::WasReleasedThisFrame();
    // The cue is not set back, so the plain arrow stays for the rest of this step, even after a
    // popup has hidden it for a while.
    if (isTappedElsewhere || timeRead > READING_TIME) cue = Cue::Arrow;

    RectTransform& control = ControlOf(*anchor);
    Show(IsBehindPopup(control) ? Cue::None : cue, control, *step);
    co_await NextFrame();
  }
  HideGuides();
}

void TutorialController::Show(Cue cue, RectTransform& control, TutorialStep& step) {
  // Guide calls this every frame. Without this return the guides would be hidden and their opening
  // animations restarted each time.
  if (cue == _shown) return;
  HideGuides();
  // Must follow HideGuides, which resets _shown to None.
  _shown = cue;
  if (cue == Cue::None) return;

  if (cue == Cue::Spotlight) {
    focusItem->ShowView(control, step);
  } else {
    arrow->ShowViews(control, step);
  }
  const TutorialGuide& guide =
      cue == Cue::Spotlight ? static_cast<TutorialGuide&>(*focusItem) : *arrow;
  // The text is placed beside the guide's reach, so the guide has to be shown for this control
  // first.
  if (cue != Cue::Arrow) textPanel->ShowViews(guide.Reach(), step);
}

void TutorialController::HideGuides() {
  _shown = Cue::None;
  arrow->GetNode().SetActive(false);
  focusItem->GetNode().SetActive(false);
  textPanel->GetNode().SetActive(false);
}
