/*
 * Times frames of a scrolling list whose rows are built once and then left alone, so the result is
 * what an idle interface costs. Setting up, the first frame and the batch count come before the
 * AllocationCounter and the timed loop.
 */
#include "allocations.h"
#include "bench_run.h"
#include "engine/drawing/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace {

void AddRow(Node& list) {
  constexpr TextStyle LABEL{.outline = 0.1f};
  Node& row = AddImage(list, "Row", place::TopBand(0, 90), "ui/button_blue").GetNode();
  row.Add<Button>();
  row.Add<RowLayout>(20);
  AddText(row, "Name", place::Sized({400, 80}), "All Unit <color=yellow>Health</color>", LABEL);
  AddText(row, "Price", place::Sized({200, 80}), "<sprite index=0> 12.5K", LABEL);
}

/// A whole frame of a screen full of rows that nobody touches.
void IdleInterface(benchmark::State& state) {
  BenchRun run;
  // The price text names its picture by index, and index 0 of this list is the coin.
  Text::SetInlineSprites({Sprite("icons/coin")});
  Node& canvas = AddCanvas(Scenes::ActiveRoot(), "Canvas");
  Node& list = *AddScrollView(canvas, "List", place::Fill()).content;
  list.Add<ColumnLayout>(6).fitContent = true;
  for (int i = 0; i < state.range(0); ++i) AddRow(list);
  // Run once outside the timing, so that the work the new rows cause is not measured.
  run.Frames();
  state.counters["batches"] = DrawList::Prepare().batches.size();

  const AllocationCounter allocations(state);
  for (auto _ : state) {
    run.Frames();
    benchmark::DoNotOptimize(DrawList::Prepare());
  }
}
BENCHMARK(IdleInterface)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
