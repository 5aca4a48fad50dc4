/*
 * Times small framework operations one by one: number arithmetic, number text, a signal's dispatch
 * and a stored variable's write. The last two hold a BenchRun for their whole length but run no
 * frame.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "bench_run.h"
#include "engine/scene/scenes.h"
#include "framework/numbers/kr_number.h"
#include "framework/signals/game_signal.h"
#include "framework/storage/setting_var.h"

namespace {

struct CoinCounter : Component {
  KRNumber shown;
  void Show(KRNumber coins) { shown = coins; }
};

/// What one hit costs: a product, a difference, a comparison and a ratio.
void BigNumberArithmetic(benchmark::State& state) {
  KRNumber health(750, 2);
  KRNumber damage(820, 1);
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    // Makes the compiler take the operands as unknown in each round; otherwise it could work the
    // constants out once and leave little to time.
    benchmark::DoNotOptimize(health);
    benchmark::DoNotOptimize(damage);
    const KRNumber left = health - damage * 1.5f;
    benchmark::DoNotOptimize(left <= KRNumber::Zero());
    benchmark::DoNotOptimize(left / health);
  }
}
BENCHMARK(BigNumberArithmetic);

void BigNumberText(benchmark::State& state) {
  const KRNumber coins(12345678);
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(coins.ToString());
}
BENCHMARK(BigNumberText);

void SignalDispatch(benchmark::State& state) {
  const BenchRun run;
  for (int i = 0; i < state.range(0); ++i) {
    auto& counter = Scenes::ActiveRoot().AddChild("Counter").Add<CoinCounter>();
    // Each listener sits on a node of its own, so with 50 of them one dispatch calls Show 50
    // times.
    GameSignal::Battle().OnCollectCoin.AddListener(&counter, &CoinCounter::Show);
  }
  const AllocationCounter allocations(state);
  for (auto _ : state) GameSignal::Battle().OnCollectCoin.Dispatch(KRNumber::One());
}
BENCHMARK(SignalDispatch)->Arg(1)->Arg(50);

void StoredCoinsWrite(benchmark::State& state) {
  const BenchRun run;
  KRNumberVar coins("coins", KRNumber::Zero());
  // The read is timed along with the write.
  for (auto _ : state) coins.SetValue(coins.Value() + 1);
}
BENCHMARK(StoredCoinsWrite);

}  // namespace
