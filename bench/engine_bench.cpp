/*
 * Times whole frames of the bare engine under two loads: sprites that move, and routines that
 * wait. Both fill the active scene of a BenchRun, let 120 frames pass, and then make an
 * AllocationCounter for the timed loop. A round is one BenchRun frame followed by
 * DrawList::Prepare.
 */
#include <array>

#include "allocations.h"
#include "bench_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int WARM_UP_FRAMES = 120;

/// Bounces about inside the camera's view.
class Drifter : public Component {
  void Update() override {
    const Vec2 position = GetNode().LocalPosition() + _velocity * Time::Delta();
    // The turn comes after the crossing, and the position outside is still stored. At a speed of
    // at most 3 and 1/60 s a frame that is no more than 0.05 past the edge, and the next step
    // leads back.
    if (std::abs(position.x) > _reach.x) _velocity.x = -_velocity.x;
    if (std::abs(position.y) > _reach.y) _velocity.y = -_velocity.y;
    GetNode().SetLocalPosition(position);
  }

  Vec2 _velocity = Random::InsideUnitCircle() * 3.f;
  Vec2 _reach = Camera::Main().View().max;
};

/// A whole frame: moving, sorting and building the vertices.
void MovingSprites(benchmark::State& state) {
  BenchRun run;
  const std::array sprites{Sprite("icons/coin"), Sprite("icons/gem"), Sprite("icons/food")};
  for (int i = 0; i < state.range(0); ++i) {
    Node& node = Scenes::ActiveRoot().AddChild("Sprite", Random::InsideUnitCircle() * 3.f);
    node.SetLocalScale(0.4f);
    // Neighbours take different pictures: coin, gem, food, coin and so on.
    node.Add<SpriteRenderer>(sprites[i % sprites.size()]);
    node.Add<Drifter>();
  }
  const auto frame = [&] {
    run.Frames();
    return DrawList::Prepare().batches.size();
  };
  // Each frame overwrites the count, so the last warm-up frame's stays.
  for (int i = 0; i < WARM_UP_FRAMES; ++i) state.counters["batches"] = frame();

  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(frame());
}
BENCHMARK(MovingSprites)->Arg(2000)->Unit(benchmark::kMicrosecond);

Routine WaitInEveryWay() {
  while (true) {
    co_await NextFrame();
    // The wait is drawn anew each round, which spreads the routines over different frames.
    co_await WaitSeconds(Random::Range(0.f, 0.5f));
    co_await WaitFixedStep();
    co_await WaitRealSeconds(0.1f);
    co_await EndOfFrame();
  }
}

void WaitingRoutines(benchmark::State& state) {
  BenchRun run;
  for (int i = 0; i < state.range(0); ++i) {
    Scenes::ActiveRoot().AddChild("Waiter").Add<Component>().StartRoutine(WaitInEveryWay());
  }
  run.Frames(WARM_UP_FRAMES);
  DrawList::Prepare();

  const AllocationCounter allocations(state);
  for (auto _ : state) {
    run.Frames();
    DrawList::Prepare();
  }
}
BENCHMARK(WaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
