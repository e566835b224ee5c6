/*
 * Measures a 400-piece puzzle from cutting to dropping: the layout and mesh job, a full start, a
 * frame of dragging, and the release of a large cluster. The last three set up a PuzzleTable, give
 * it saved pieces where they need a certain layout, and work it through Hands or by starting it
 * again. SecondsOf times the parts that the benchmark library cannot separate, and Draw closes a
 * frame offscreen.
 */
#include <algorithm>
#include <fstream>

#include <benchmark/benchmark.h>

#include "hands/hands.h"
#include "hands/puzzle_table.h"
#include "model/puzzle_constants.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/stage.h"
#include "puzzle_engine/generation/puzzle_mesh_data_job.h"
#include "puzzle_engine/rendering/puzzle_rehearsal.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

constexpr int kPieces = 400;
constexpr Grid kGrid{20, 20};
constexpr float kCell = Settings::PuzzleSettings::PuzzlePieceBoardSize;

template <class Work>
double SecondsOf(Work work) {
    // The steady clock does not jump when the system time is set, so a duration cannot come out
    // negative.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Draw() {
    Renderer::Current().DrawOffscreen(Stage::Current().Root());
}

/// A line of /proc/self/status, in MiB.
double Memory(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    // Reached when the file cannot be opened or has no such line, as on systems without /proc.
    return 0;
}

PuzzlePieceSaveData Loose(Vec2i cell, Vec2 offset, int clusterId = kNoCluster) {
    // Measures from the centre of the board: without an offset, column 0 lies at -9.5 cells and
    // column 19 at +9.5.
    return {.position = (Vec2(cell) - Vec2(kGrid.Size() - 1) / 2.0f + offset) * kCell,
            .boardLocation = cell,
            .state = PuzzlePieceState::Overlay,
            .clusterId = clusterId};
}

void LayoutAndMeshJob(benchmark::State& state) {
    TestApp app;
    const PuzzleTable table(app.Host());
    for (auto _ : state) {
        // The cut is made anew in each iteration, so its cost is part of the result.
        PuzzleMeshDataJob job(table.Cut(kPieces).puzzleData, Settings::PuzzleSettings::PointsPerEdge,
                              Settings::PuzzleSettings::PuzzlePiecePaddingSize);
        job.Join();
    }
}
BENCHMARK(LayoutAndMeshJob)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// Up to the first drawn frame, so that no drawing is still queued. The first start follows what the splash prepares,
/// which `splash_ms` measures. Run it alone for its memory figures.
void StartPuzzle(benchmark::State& state) {
    constexpr int kStartsToWarmUp = 5;
    TestApp app;
    PuzzleTable table(app.Host());
    // As the splash does.
    const double preparation = SecondsOf([&] {
        app.Await(PrepareMipmapBuilding());
        app.Await(RehearsePuzzleDrawing(app.AddCanvas()));
    });
    std::vector<double> seconds, resident;
    for (auto _ : state) {
        seconds.push_back(SecondsOf([&] {
            table.Start(kPieces);
            Draw();
        }));
        resident.push_back(Memory("VmRSS"));
    }
    state.counters["first_ms"] = 1000 * seconds.front();
    state.counters["splash_ms"] = 1000 * preparation;
    // The readings taken here stand in if the system reports no peak.
    state.counters["peak_MiB"] = std::max(Memory("VmHWM"), std::ranges::max(resident));
    // Compares the last reading with the one after the sixth start, so that memory taken once in
    // the first starts does not look like growth. It needs more than five iterations; with 50 it
    // spans the last 44 starts.
    state.counters["growth_MiB"] = resident.back() - resident[kStartsToWarmUp];
}
BENCHMARK(StartPuzzle)->Iterations(50)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// One piece is carried in circles over all the others, which are placed or lie loose.
void DraggingFrame(benchmark::State& state) {
    TestApp app;
    PuzzleTable table(app.Host());
    SavedGameData save;
    // A fixed seed gives the same scatter in each run, so results can be compared.
    Random random(1);
    // Starts at 1 and so leaves one piece out of the save, the one that is carried.
    for (int index = 1; index < kPieces; ++index) {
        save.data.push_back(Loose(kGrid.CellAt(index), {random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)}));
        if (!state.range(0)) save.data.back().state = PuzzlePieceState::Board;
    }
    table.Start(kPieces, save);
    Hands hands(app.Host());
    hands.Zoom(static_cast<float>(state.range(1)));
    hands.PickUp({0, 0});
    Draw();

    std::vector<double> frames;
    double outsideGl = 0;
    for (auto _ : state) {
        // The number of frames so far sets the angle, which keeps the finger on a circle of radius
        // 150 around (270, 600).
        const Vec2 finger = Vec2(270, 600) + Rotated({150, 0}, 2.0f * frames.size());
        const double stepping = SecondsOf([&] { app->Move(finger); });
        frames.push_back(stepping + SecondsOf(Draw));
        // Adds the step and the preparing part of the draw, and leaves the rest of the draw out.
        outsideGl += stepping + Renderer::Current().LastFrame().preparationSeconds;
    }
    std::ranges::sort(frames);
    // With 400 frames this is the entry at index 380 of the sorted list.
    state.counters["p95_ms"] = 1000 * frames[frames.size() * 95 / 100];
    state.counters["outside_gl_ms"] = 1000 * outsideGl / frames.size();
    state.counters["draw_calls"] = Renderer::Current().LastFrame().drawCalls;
}
BENCHMARK(DraggingFrame)
    ->ArgNames({"loose", "zoom"})
    ->ArgsProduct({{0, 1}, {1, 3}})
    ->Iterations(400)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The frame in which the lower half of the picture, as one cluster, is let go: against the twenty loose pieces of the
/// next row, or into its cells.
void DropLargeCluster(benchmark::State& state) {
    // Shifting the whole layout by half a cell keeps the pieces in line with each other but off
    // their own cells, so the cluster can only join its neighbours. Without the shift it lies on
    // its cells.
    const Vec2 offset = state.range(0) ? Vec2(0) : Vec2(0, 0.5f);
    TestApp app;
    PuzzleTable table(app.Host());
    SavedGameData save;
    for (int index = 0; index < kPieces; ++index)
        save.data.push_back(Loose(kGrid.CellAt(index), offset, index < kPieces / 2 ? 0 : kNoCluster));
    for (auto _ : state) {
        // The drop changes the table, so each iteration starts again from the same save. Only the
        // release goes into the manual time, not this start or the pick-up.
        table.Start(kPieces, save);
        Hands(app.Host()).PickUp({5, 5});
        state.SetIterationTime(SecondsOf([&] { app->Release(*ShownAt(*table.puzzle.PieceAt({5, 5}))); }));
        // The save leaves 200 pieces outside the cluster. Fewer unconnected ones than that, or a
        // placed piece, shows that the drop had an effect; otherwise the time would be that of a
        // plain release.
        const bool hasJoined = table.puzzle.GetNoConnectPiecesOnBorad().size() < kPieces / 2;
        if (!hasJoined && table.puzzle.PlacedCount() == 0) state.SkipWithError("Nothing snapped");
    }
}
BENCHMARK(DropLargeCluster)
    ->ArgName("placed")
    ->DenseRange(0, 1)
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mosaria
