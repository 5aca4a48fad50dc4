// Two armies locked in a fight that nobody wins: the front ranks strike, and the rest press on.

#include <box2d/box2d.h>

#include <limits>
#include <vector>

#include "allocations.h"
#include "app/game.h"
#include "battle/battlefield.h"
#include "battle/control/battle_controller.h"
#include "battle/crystals/crystal.h"
#include "battle/modes/base_game_mode.h"
#include "battle/screen/game_play_screen.h"
#include "battle/units/base_character.h"
#include "bench_run.h"
#include "engine/core/time.h"
#include "engine/drawing/draw_list.h"
#include "engine/physics/physics_world.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/kr_pool.h"
#include "framework/theme/frames.h"
#include "model/ages/timeline_data.h"
#include "services/services_setup.h"

namespace {

constexpr int WARM_UP_STEPS = 600;
constexpr int FILES = 7;
constexpr float SPACING = 0.56f;
constexpr KRNumber ENDLESS_HEALTH{1, 8};

// Sides alternate by index, even for the player and odd for the enemy; NearestEnemy scans by that
// parity.
TeamId TeamOf(int index) { return index % 2 == 0 ? TeamId::Player : TeamId::Enemy; }

// Neighbouring indices form a pair, one of each side, with the same file and rank. Index 16 is in
// pair 8, so file 1 and rank 1: (1 + 1) * 0.56 = 1.12 back from the middle and (1 - 3) * 0.56 =
// -1.12 across.
Vec2 PlaceOf(int index) {
  const int file = index / 2 % FILES;
  const int rank = index / 2 / FILES;
  return {-ForwardOf(TeamOf(index)) * (1 + rank) * SPACING, (file - (FILES - 1) / 2.f) * SPACING};
}

/// The floor: the same crowd on Box2D and plain arrays.
class BareCrowd {
 public:
  explicit BareCrowd(int count) : _places(count) {
    // A sleeping body is left out of the solver, which would make the step cheaper.
    _world.SetAllowSleeping(false);
    _world.SetContinuousPhysics(false);
    // The walls lie at 7 * 0.56 / 2 = 1.96 either way. The outer files are centred at 3 * 0.56 =
    // 1.68 with a radius of 0.28, so they just touch them.
    for (const float side : {-1.f, 1.f}) AddWall(side * FILES * SPACING / 2);
    for (int i = 0; i < count; ++i) AddCircle(PlaceOf(i));
  }

  void Step() {
    _world.Step(Time::FIXED_STEP, 8, 3);
    // All positions are copied before any heading is chosen, so the search over pairs reads a
    // plain array and not the bodies.
    for (std::size_t i = 0; i < _bodies.size(); ++i) _places[i] = _bodies[i]->GetPosition();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
      b2Vec2 heading = NearestEnemy(i) - _places[i];
      heading.Normalize();
      _bodies[i]->SetLinearVelocity(0.8f * heading);
    }
  }

 private:
  void AddWall(float y) {
    const b2BodyDef definition;
    b2EdgeShape edge;
    edge.SetTwoSided({-100, y}, {100, y});
    _world.CreateBody(&definition)->CreateFixture(&edge, 0);
  }

  void AddCircle(Vec2 place) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    definition.position = {place.x, place.y};
    b2CircleShape circle;
    circle.m_radius = SPACING / 2;
    _bodies.emplace_back(_world.CreateBody(&definition))->CreateFixture(&circle, 1)->SetFriction(0);
  }

  // Starts at the other side's first index and goes in twos: seeker 4 looks at 1, 3, 5 and seeker
  // 5 at 0, 2, 4. A tie keeps the lower index, and with no enemy the answer is the origin.
  b2Vec2 NearestEnemy(std::size_t seeker) const {
    b2Vec2 nearest{0, 0};
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1 - seeker % 2; i < _places.size(); i += 2) {
      const float distance = b2DistanceSquared(_places[i], _places[seeker]);
      if (distance >= least) continue;
      least = distance;
      nearest = _places[i];
    }
    return nearest;
  }

  // Owns the bodies that _bodies points to. There is no gravity, so the velocities set in Step and
  // the contacts move them.
  b2World _world{b2Vec2{0, 0}};
  std::vector<b2Body*> _bodies;
  std::vector<b2Vec2> _places;
};

void SetUpBattleScene(Runtime& run) {
  SetUpGame(run);
  Scenes::Register("Battle", [](Node& root) {
    AddServiceObjects(root);
    AddAudioManager(root);
    AddBattlefield(root);
    RectTransform& canvas = AddCanvas(root, "Canvas");
    AddGamePlayScreen(canvas);
    theme::AddOverlays(canvas);
  });
}

void AddUnit(int index) {
  const GenesisUnit& kind = AllTimelineData::GetInstance().Age(0).characters[index % TIER_COUNT];
  BaseCharacter& unit = *KRPool::Spawn(TemplateOf<BaseCharacter>(kind.UnitTemplate()),
                                       PlaceOf(index), 0, &BattleController::CharacterHolder());
  // The health is changed in a copy, since the row belongs to the shared timeline data.
  CharacterStatInfo stats = kind.statInfo;
  stats.Get(CharacterStatType::Health).initValue = ENDLESS_HEALTH;
  unit.OnCreate(stats, TeamOf(index), nullptr);
  BattleController::Characters().emplace_back(unit);
}

// StartBattle has to come before the routines are stopped, or those it starts would go on. The
// frames at the end let the armies close in before Measure warms up its own work.
void StartEndlessBattle(BenchRun& run, int count) {
  run.Frames(2);
  Scenes::Find<GamePlayScreen>()->StartBattle();
  BattleController::Instance().CurrentMode().StopAllRoutines();  // no waves join
  for (const Ref<Crystal>& crystal : BattleController::Crystals()) {
    crystal->healthStat = BaseStat::Full(CharacterStatType::Health, ENDLESS_HEALTH);
  }
  for (int i = 0; i < count; ++i) AddUnit(i);
  run.Frames(WARM_UP_STEPS);
}

template <class Work>
void Measure(benchmark::State& state, Work work) {
  for (int i = 0; i < WARM_UP_STEPS; ++i) work();
  // Made after the warm-up and destroyed on return, so it covers the timed loop, but neither the
  // warm-up nor the counters that a benchmark adds afterwards.
  const AllocationCounter allocations(state);
  for (auto _ : state) work();
}

void BareStep(benchmark::State& state) {
  BareCrowd crowd(static_cast<int>(state.range(0)));
  Measure(state, [&] { crowd.Step(); });
}
BENCHMARK(BareStep)->Arg(200)->Unit(benchmark::kMicrosecond);

void BattleStep(benchmark::State& state) {
  BenchRun run(SetUpBattleScene, "Battle");
  StartEndlessBattle(run, static_cast<int>(state.range(0)));
  Measure(state, [] {
    // Physics and the fixed-step routines are driven directly, without a frame, so drawing takes
    // no part.
    PerRun<PhysicsWorld>().Step();
    PerRun<RoutineScheduler>().Resume(RoutinePhase::FixedStep);
  });
  state.counters["units"] = static_cast<double>(BattleController::Characters().size());
}
BENCHMARK(BattleStep)->Arg(20)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

/// Up to the vertices, without rasterising them.
void BattleFrame(benchmark::State& state) {
  BenchRun run(SetUpBattleScene, "Battle");
  StartEndlessBattle(run, static_cast<int>(state.range(0)));
  std::size_t mostBatches = 0;
  Measure(state, [&] {
    run.Frames();
    // Measure runs the same work for warm-up and timing, so the peak covers both.
    mostBatches = std::max(mostBatches, DrawList::Prepare().batches.size());
  });
  state.counters["batches"] = static_cast<double>(mostBatches);
}
BENCHMARK(BattleFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
