/*
 * Times services that work with files and pictures: saving a game, loading the saved games,
 * delivering a thumbnail from the disk cache, and shrinking a photo. The save benchmarks first
 * fill the store with 200 games of 400 pieces, so that they run against a well-used one. The
 * thumbnail benchmark drives the app's frames itself and counts only the time inside them.
 */
#include <thread>

#include <benchmark/benchmark.h>

#include "platform/core/random.h"
#include "platform/io/files.h"
#include "platform/scene/stage.h"
#include "services/media/http_file_downloader.h"
#include "services/media/texture_service.h"
#include "services/save/save_game_service.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

constexpr int kSide = 20;
constexpr int kSavedGames = 200;

/// Half of the pieces loose on the board, half in the tray.
PuzzleSnapshot LargestPuzzle(int number) {
    PuzzleSnapshot puzzle{{.puzzleId = fmt::format("picture-{}", number), .settingsId = "400"}, kSide * kSide};
    for (int i = 0; i < puzzle.totalCount; ++i) {
        const Vec2 position{GameRandom().Range(-1500.0f, 1500.0f), GameRandom().Range(-1500.0f, 1500.0f)};
        // Piece 43 gets cell (3, 2). Being odd it goes to the tray with index 43, so the tray
        // indices rise in order but have gaps: 1, 3, 5 and so on.
        const Vec2i cell{i % kSide, i / kSide};
        if (i % 2 == 0)
            puzzle.game.data.push_back({position, cell, PuzzlePieceState::Overlay});
        else
            puzzle.game.trayData.push_back({.position = position, .boardLocation = cell, .indexInTray = i});
    }
    return puzzle;
}

void SaveManyGames() {
    // The number becomes part of the puzzle id, so these are 200 different games and not one saved
    // again and again.
    for (int i = 0; i < kSavedGames; ++i) SaveGameService::SaveGame(LargestPuzzle(i), 0);
}

/// The CPU column is the cost without the wait for the disk.
void SaveFourHundredPieces(benchmark::State& state) {
    const TestApp app;
    SaveManyGames();
    // Has the id of the first game just saved, so the loop saves a known game again and the store
    // does not grow.
    const PuzzleSnapshot puzzle = LargestPuzzle(0);
    for (auto _ : state) SaveGameService::SaveGame(puzzle, 0);
}
BENCHMARK(SaveFourHundredPieces)->Unit(benchmark::kMillisecond)->Iterations(200);

void LoadTwoHundredSavedGames(benchmark::State& state) {
    const TestApp app;
    SaveManyGames();
    for (auto _ : state) SaveGameService::Init();
}
BENCHMARK(LoadTwoHundredSavedGames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(10);

/// The time column is what all the frames from the request to the callback take together; workers run between them.
void DeliverAThumbnailFromTheDiskCache(benchmark::State& state) {
    TestApp app;
    const Bitmap picture = Bitmap::Filled(Vec2i(TextureService::kThumbnailSize), Color::White());
    // Written before the service exists. The requests below differ in their path but share the
    // file name p.jpg, so this one file can answer them.
    if (!WriteFile(PictureCacheFolder() / "p_512x512.jpg", *EncodeJpeg(picture)))
        return state.SkipWithError("No cache");
    auto& textures = Stage::Current().Root().AddChild("Textures").Add<TextureService>();
    int number = 0;
    for (auto _ : state) {
        // Tells two cases apart: empty means that the callback has not run, while a null texture
        // inside means that it ran without a picture.
        std::optional<TexturePtr> delivered;
        // The number makes each address new, so a texture kept from an earlier iteration cannot
        // answer it. The .invalid domain is reserved and does not resolve, so the picture cannot
        // come from the network.
        textures.RequestTexture(fmt::format("http://content.invalid/{}/p.jpg", ++number),
                                TextureService::kThumbnailSize, false, textures,
                                [&](TexturePtr texture) { delivered = std::move(texture); });
        std::chrono::duration<double> inFrames{};
        while (!delivered) {
            while (!app->App().IsIdle()) std::this_thread::sleep_for(std::chrono::microseconds(200));
            const auto start = std::chrono::steady_clock::now();
            app->App().Step(HeadlessHost::kFrameSeconds);
            inFrames += std::chrono::steady_clock::now() - start;
        }
        if (!*delivered) return state.SkipWithError("No thumbnail");
        state.SetIterationTime(inFrames.count());
    }
}
BENCHMARK(DeliverAThumbnailFromTheDiskCache)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(400);

void ShrinkTwentyMegapixels(benchmark::State& state) {
    // 5472 by 3648 is just under twenty million pixels. The target has the same 3:2 shape, so both
    // sides shrink by about 3.56.
    const Bitmap photo = Bitmap::Filled({5472, 3648}, Color::White());
    for (auto _ : state) benchmark::DoNotOptimize(Resized(photo, {1536, 1024}));
}
BENCHMARK(ShrinkTwentyMegapixels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace mosaria
