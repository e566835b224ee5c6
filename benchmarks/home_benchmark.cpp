/*
 * Measures the home page as a player meets it: a paced run of flings through a picture feed, and
 * the first frame after a start from nothing. The feed run uses a local server, steps the app with
 * a simulated finger, draws, and sleeps out the rest of the frame. It collects the length of each
 * frame and turns the sorted list into percentiles. Both benchmarks run a single iteration, since
 * their starting state exists only once.
 */
#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "menu_pages/home/home_tree_scroll_view.h"
#include "menu_pages/home/library_panel.h"
#include "platform/device/touches.h"
#include "platform/io/resources.h"
#include "platform/render/renderer.h"
#include "platform/scene/stage.h"
#include "player/player.h"
#include "services/content/category_picture_local_data.h"
#include "support/feed_server.h"

namespace mosaria {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kPictures = 600;
constexpr auto kFrameTime = 16667us;
constexpr double kBudgetMilliseconds = 16;

/// A short, quick stroke twice a second.
void MoveFinger(int frame) {
    constexpr int kFramesPerFling = 30;
    constexpr int kStrokeFrames = 5;
    constexpr float kPixelsPerFrame = 90;
    // Frame 0 presses at height 250, frames 1 to 5 move on to 700, frame 6 releases there, and
    // frames 7 to 29 leave the list to coast. Thirty frames of 16.667 ms make half a second.
    const int phase = frame % kFramesPerFling;
    const Vec2 finger(270, 250 + kPixelsPerFrame * static_cast<float>(std::min(phase, kStrokeFrames)));
    if (phase == 0) Touches::Current().Press(0, finger);
    if (phase > 0 && phase <= kStrokeFrames) Touches::Current().Move(0, finger);
    if (phase == kStrokeFrames + 1) Touches::Current().Release(0, finger);
}

std::string RealThumbnail() {
    // Lives only while the resource is read, and is gone before the caller makes its Player.
    const TestApp app;
    return *ReadResource("PrePic/" + CategoryPictureLocalData::Instance().GetPreset8().front().Code + ".jpg");
}

/// From the top of the feed to its end, in real time and with nothing cached. Every frame is stepped and drawn.
void FlingThroughFeed(benchmark::State& state) {
    const FeedServer server(kPictures, RealThumbnail());
    Player player({.launch = {.contentUrl = server.Url()}});
    const VirtualList& list = *LibraryPanel::Find()->libraryTreeScrollView->mLoopListView;
    Renderer::Current().DrawOffscreen(Stage::Current().Root());

    std::vector<double> frames;
    double longestStep = 0;
    for (auto _ : state) {
        // Ends once the last shown row has index 302 or more. At least one row must be shown,
        // because back() is taken without a check.
        for (int frame = 0; list.ShownRows().back()->Index() < kPictures / 2 + 2; ++frame) {
            const Clock::time_point start = Clock::now();
            MoveFinger(frame);
            player.Host().App().Step(std::chrono::duration<float>(kFrameTime).count());
            // Taken before the draw, so this covers the finger and the step only, while `frames`
            // holds the step and the draw together.
            longestStep = std::max(longestStep, Milliseconds(Clock::now() - start).count());
            Renderer::Current().DrawOffscreen(Stage::Current().Root());
            frames.push_back(Milliseconds(Clock::now() - start).count());
            // A frame that overran does not sleep, and the next deadline counts from its own
            // start, so lost time is not made up by shorter frames.
            std::this_thread::sleep_until(start + kFrameTime);
        }
    }
    std::ranges::sort(frames);
    // The frames must be sorted for this search. A frame of exactly 16 ms still counts as within
    // the budget.
    const auto inBudget = std::ranges::upper_bound(frames, kBudgetMilliseconds) - frames.begin();
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["within_16ms_percent"] = 100.0 * static_cast<double>(inBudget) / static_cast<double>(frames.size());
    state.counters["median_ms"] = frames[frames.size() / 2];
    // With 1000 frames this is the entry at index 990, so nine frames come after it.
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["longest_step_ms"] = longestStep;
}
// A second iteration would find the list at its end already and measure no frames.
BENCHMARK(FlingThroughFeed)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// From nothing, graphics context included, to the first drawn frame. Run it alone, or the driver is loaded already.
void FirstSplashFrame(benchmark::State& state) {
    // Declared outside the loop so that taking the app down is not part of the measured time.
    std::optional<TestApp> app;
    for (auto _ : state) {
        app.emplace(HeadlessOptions{.app = LaunchOptions().App(), .patience = 0ms});
        StartGame({});
        app->Host().Step();
        Renderer::Current().DrawOffscreen(Stage::Current().Root());
    }
}
BENCHMARK(FirstSplashFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mosaria
