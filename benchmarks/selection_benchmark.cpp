/*
 * Times the view for selecting pieces in a started 400-piece puzzle: opening it for the first
 * time, and scrolling it with drawing. Both add the view to the table's controls and open it
 * through the tray, which must have its pieces by then.
 */
#include <benchmark/benchmark.h>

#include "hands/puzzle_table.h"
#include "platform/render/renderer.h"
#include "platform/scene/stage.h"
#include "platform/ui/scroll_view.h"
#include "puzzle_engine/tray/select_puzzle_view.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

constexpr int kPieces = 400;

/// The first opening, which makes every tile, up to the end of its frame.
void OpenSelectionView(benchmark::State& state) {
    TestApp app;
    PuzzleTable table(app.Host());
    table.Start(kPieces);
    for (auto _ : state) {
        // A new view in each iteration, because one that was opened before may already have its
        // tiles.
        SelectPuzzleView& view = AddSelectPuzzleView(table.area.controls, table.tray);
        table.tray.OpenSelectPuzzleView();
        app->Step();
        state.PauseTiming();
        view.GetNode().Destroy();
        // This step takes place with the timer paused, so that work left over from the removal
        // does not fall into the next opening.
        app->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenSelectionView)->Iterations(20)->Unit(benchmark::kMillisecond);

/// One frame, drawn.
void ScrollSelectionView(benchmark::State& state) {
    constexpr float kStep = 40;
    TestApp app;
    PuzzleTable table(app.Host());
    ScrollView& scroll = *AddSelectPuzzleView(table.area.controls, table.tray).scroll;
    table.Start(kPieces);
    table.tray.OpenSelectPuzzleView();
    // Lets the opening pass before the timing starts.
    app->Wait(1);
    for (auto _ : state) {
        // Goes one way without turning: 200 iterations ask for 8000 units in total.
        scroll.SetScrolled(scroll.Scrolled() + kStep);
        app->Step();
        Renderer::Current().DrawOffscreen(Stage::Current().Root());
    }
}
BENCHMARK(ScrollSelectionView)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mosaria
