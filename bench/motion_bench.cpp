/*
 * Times three kinds of motion: looping tween sequences, animated rigs and a crowd of physics
 * bodies. Each benchmark fills the scene of a BenchRun at random places and hands one round of
 * work to Measure. The sequences and rigs advance by whole frames, while the crowd steps the
 * physics world directly.
 */
#include <vector>

#include "allocations.h"
#include "bench_run.h"
#include "engine/animation/rig.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/drawing/draw_list.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scenes.h"
#include "engine/tweens/tween.h"

namespace {

Node& AddSomewhere() {
  return Scenes::ActiveRoot().AddChild("Thing", Random::InsideUnitCircle() * 3.f);
}

/// Times `work` once it has settled.
template <class Work>
void Measure(benchmark::State& state, Work work) {
  // At 60 frames a second 500 rounds are 8.3 s, so the sequences have looped several times before
  // the count starts.
  constexpr int WARM_UP_ROUNDS = 500;
  for (int i = 0; i < WARM_UP_ROUNDS; ++i) work();
  const AllocationCounter allocations(state);
  for (auto _ : state) work();
}

void LoopingSequences(benchmark::State& state) {
  BenchRun run;
  for (int i = 0; i < state.range(0); ++i) {
    Node& node = AddSomewhere();
    tween::NewSequence(node)
        .Append(tween::Move(node, {0, 0}, Random::Range(0.2f, 1.f)))
        .Join(tween::Scale(node, 2, 0.3f))
        .SetLoops(Tween::FOREVER);
  }
  Measure(state, [&] { run.Frames(); });
}
BENCHMARK(LoopingSequences)->Arg(200)->Unit(benchmark::kMicrosecond);

// Plays the attack once and starts it again from its own completion, so each swing draws a new
// speed and the rigs drift out of step. The callback holds a reference to the rig, which must
// outlive it.
void AttackAgainAndAgain(Rig& rig) {
  RigTrack& track = rig.Play(0, "attack", false);
  track.timeScale = Random::Range(0.5f, 1.5f);
  track.onComplete = [&rig] { AttackAgainAndAgain(rig); };
}

/// A whole frame: posing, sorting and building the vertices.
void DrawnRigs(benchmark::State& state) {
  BenchRun run;
  for (int i = 0; i < state.range(0); ++i) AttackAgainAndAgain(AddSomewhere().Add<Rig>("clubman"));
  Measure(state, [&] {
    run.Frames();
    benchmark::DoNotOptimize(DrawList::Prepare());
  });
}
BENCHMARK(DrawnRigs)->Arg(200)->Unit(benchmark::kMicrosecond);

/// One step of a crowd that presses toward its middle.
void CrowdStep(benchmark::State& state) {
  BenchRun run;
  std::vector<Body*> bodies;
  for (int i = 0; i < state.range(0); ++i) {
    Node& node = AddSomewhere();
    bodies.push_back(&node.Add<Body>());
    node.Add<CircleCollider>(0.2f);
  }
  Measure(state, [&] {
    for (Body* body : bodies) {
      // Moves one unit per second toward the origin: a direction of length 1, scaled by the fixed
      // step.
      body->MovePosition(body->Position() - Normalized(body->Position()) * Time::FIXED_STEP);
    }
    PerRun<PhysicsWorld>().Step();
  });
}
BENCHMARK(CrowdStep)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
