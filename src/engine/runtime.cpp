/*
 * Sets up a run, drives its frames and shuts it down. The constructor makes the run reachable
 * through `Current`, `Start` loads the first scene between the load-time hooks, and `Frame` then
 * steps the subsystems in a fixed order on which game code can rely. The destructor lets the scene
 * tree go while platform and run state still exist, and clears `current` last.
 */
#include "engine/runtime.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/core/guarded.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/drawing/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "engine/tweens/tween_scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "platform/platform.h"

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(PlatformOptions platform, std::uint64_t seed, Vec2 screenSize)
    : _platform(std::make_unique<Platform>(std::move(platform))),
      _state(std::make_unique<RunState>()) {
  Font::LoadAll();
  current = this;
  Time::Reset();
  Random::Seed(seed);
  Screen::Resize(screenSize);
}

Runtime::~Runtime() {
  SceneTree& tree = PerRun<SceneTree>();
  // Set only once the first scene has loaded, so a run whose start threw announces no quit and
  // flushes nothing.
  if (_hasStarted) {
    tree.AnnounceQuit();
    _platform->prefs.Flush();
  }
  _platform->StopWorkers();
  tree.DestroyAll();
  // Catches what was written to the preferences while the tree was being destroyed.
  if (_hasStarted) _platform->prefs.Flush();
  _platform->services = {};  // they may hold on to the run's state
  _state.reset();
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no run is in progress");
  return *current;
}

Platform& Runtime::Host() { return *Current()._platform; }

void Runtime::AddLoadHook(LoadStage stage, std::function<void()> hook) {
  _loadHooks.emplace_back(stage, std::move(hook));
}

void Runtime::Start(const std::string& firstScene) {
  _platform->Begin();
  Time::Reset();
  RunLoadHooks(LoadStage::BeforeSplash);
  RunLoadHooks(LoadStage::BeforeFirstScene);
  Scenes::Load(firstScene, SceneMode::Single);
  _hasStarted = true;
  RunLoadHooks(LoadStage::AfterFirstScene);
}

void Runtime::RunLoadHooks(LoadStage stage) {
  for (const auto& [hookStage, hook] : _loadHooks) {
    if (hookStage == stage) Guarded("load-time hook", hook);
  }
}

void Runtime::Frame() {
  SceneTree& tree = PerRun<SceneTree>();
  RoutineScheduler& routines = PerRun<RoutineScheduler>();

  Time::BeginFrame();
  Assets::RunDeferredLoads();
  Input::Deliver();

  // Physics goes before the updates: they see nodes already placed for this frame, and a move they
  // ask of a body waits for a step in a later frame.
  RunFixedSteps();
  tree.RunStarts();
  tree.RunUpdates();
  routines.Resume(RoutinePhase::Frame);
  PerRun<TweenScheduler>().Advance();

  tree.RunAnimations();
  tree.RunLateUpdates();
  routines.Resume(RoutinePhase::EndOfFrame);
  tree.DestroyDoomed();
  Scenes::ApplyPendingChanges();
  // Fitting and arranging follow the scene changes, so a scene that came in this frame is laid out
  // before it is drawn.
  Canvas::FitAll();
  LayoutGroup::ArrangeAll();
  _platform->prefs.Commit();
}

void Runtime::RunFixedSteps() {
  PhysicsWorld& physics = PerRun<PhysicsWorld>();
  // A frame may hold several steps or none. Routines resume after each step while the nodes stand
  // at their bodies; interpolation follows once, after the last.
  while (Time::NextFixedStep()) {
    physics.Step();
    PerRun<RoutineScheduler>().Resume(RoutinePhase::FixedStep);
  }
  physics.Interpolate();
}

void Runtime::SetFocused(bool hasFocus) {
  if (_hasFocus == hasFocus) return;
  _hasFocus = hasFocus;
  PerRun<SceneTree>().AnnounceFocus(hasFocus);
}

void Runtime::SetPaused(bool isPaused) {
  if (_isPaused == isPaused) return;
  _isPaused = isPaused;
  AudioDevice::SetPaused(isPaused);
  PerRun<SceneTree>().AnnouncePause(isPaused);
  // Comes after the announcement, so that what the pause hooks saved is flushed too.
  if (isPaused) _platform->prefs.Flush();
}
