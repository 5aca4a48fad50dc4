/// Starts each tutorial when the game makes it relevant, and runs one at a time. A tutorial only
/// suggests: every control keeps working, the spotlight shrinks to the arrow when the player taps
/// elsewhere, popups hide both, and the run ends when its control leaves the screen.
#pragma once

#include <span>

#include "framework/singletons/mono_singleton.h"
#include "lobby/tutorial/tutorial_data.h"

class FocusItem;
class TextTutorial;
class TutorialArrow;
struct MeatStatus;
struct TimelineData;

class TutorialController : public MonoSingleton<TutorialController> {
 public:
  std::span<TutorialData> tutorials;  // the catalogue's
  Ref<TutorialArrow> arrow;
  Ref<FocusItem> focusItem;
  Ref<TextTutorial> textPanel;
  /// The price of its first unit is the food at which spawning is taught.
  const TimelineData* timelineData = nullptr;
  float currentUnlockDungeon = 0;

  /// Replaces the running tutorial, unless this one is complete or does not exist.
  void StartTutorial(TutorialType type);
  /// Deactivates the controller when nothing is left to teach.
  void CheckAllTutDone();

  void OnFirstStart();
  void RunTutSpawnUnit(const MeatStatus& meatStatus);
  void OnEndBattle();
  void OnEvolveAge(int age);

 private:
  enum class Cue { None, Spotlight, ArrowWithText, Arrow };

  void Awake() override { CheckAllTutDone(); }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  /// Null when it is complete or does not exist.
  TutorialData* FindPending(TutorialType type) const;
  Routine Run(TutorialData* tutorial);
  /// Until the step is complete or its anchor has gone.
  Routine Guide(TutorialStep* step);
  void Show(Cue cue, RectTransform& control, TutorialStep& step);
  void HideGuides();

  RoutineHandle _runTutCt;
  Cue _shown = Cue::None;
};

/// `holder` spans the screen, in front of the popups.
TutorialController& AddTutorial(Node& holder);
