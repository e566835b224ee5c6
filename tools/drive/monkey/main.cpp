/*
 * Plays the game at random from the command line until a number of events is done or a rule
 * breaks. The options are parsed into one MonkeyOptions, the data folder is locked, and Play then
 * drives a Monkey one event at a time. Progress lines are paced by seconds of play, not by wall
 * time, and carry memory figures beside the tally. A BrokenRule is turned into a runtime_error
 * that names the seed and the event, with a screenshot saved in the data folder.
 */
#include <fstream>
#include <ranges>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "drive/monkey/monkey.h"
#include "model/settings.h"
#include "platform/io/files.h"
#include "platform/io/folder_lock.h"
#include "platform/scene/stage.h"

namespace mosaria {
namespace {

/// A fixed start, or the calendar would change what a seed plays.
constexpr Instant kStart = std::chrono::sys_days(std::chrono::June / 15 / 2026) + std::chrono::hours(12);
constexpr double kPlaySecondsPerLine = 10 * 60;
constexpr int kEventsPerHeapSample = 20;
constexpr double kMebibyte = 1 << 20;

// The first two fields of statm are the total and the resident size, in pages. Both go into the
// same variable, so the second one stays; if the file cannot be read, the result is 0.
double ResidentMebibytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * getpagesize() / kMebibyte;
}

// Large blocks are mapped outside the malloc arena and counted apart in hblkhd, so both figures
// are needed.
double HeapMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / kMebibyte;
}

/// The heap swings with the size of the puzzle on the board, so a leak shows in its least size between two lines.
void PrintProgress(int events, const Tally& seen, double leastHeap) {
    fmt::print(
        "{} events, {:.0f} min of play, {} starts, {} pieces, {} puzzles; "
        "{} components, least heap {:.1f} MiB, resident {:.1f} MiB\n",
        events, seen.playSeconds / 60, seen.starts, seen.placedPieces, seen.finishedPuzzles,
        Stage::Current().Root().FindAllBelow<Component>().size(), leastHeap, ResidentMebibytes());
    std::fflush(stdout);
}

// The options come by value because a trace may be added. It refers to the local event counter, so
// the Monkey that holds it must not outlive this function.
void Play(MonkeyOptions options, int events, bool isTraced) {
    int event = 0;
    if (isTraced) options.trace = [&event](std::string_view what) { fmt::print(stderr, "[{}] {}\n", event, what); };
    Monkey monkey(options);
    const Tally& seen = monkey.Game().Seen();
    double leastHeap = std::numeric_limits<double>::max();
    try {
        for (int lines = 1; event < events;) {
            ++event;
            monkey.Play(1);
            // Samples at events 1, 21, 41 and so on.
            if (event % kEventsPerHeapSample == 1) leastHeap = std::min(leastHeap, HeapMebibytes());
            if (seen.playSeconds < lines * kPlaySecondsPerLine) continue;
            PrintProgress(event, seen, leastHeap);
            // Starts from a real reading, so the next line has a figure even if no sample falls
            // before it.
            leastHeap = HeapMebibytes();
            ++lines;
        }
        // Stands inside the try, so that failing to get home is reported with seed and event too.
        monkey.GoHome();
    } catch (const BrokenRule& broken) {
        const auto file = DataFolder() / "broken.png";
        const auto png = EncodePng(monkey.Game().Host().Screenshot());
        // Restarts raise the seed only in the game's own copy of the options, so this is still the
        // seed that the run began with. The picture is mentioned only if it was both encoded and
        // written.
        throw std::runtime_error(fmt::format("Seed {}, event {}: {}{}", options.game.device.seed, event, broken.what(),
                                             png && WriteFile(file, *png) ? " (see " + file.string() + ")" : ""));
    }
    PrintProgress(event, seen, leastHeap);
    fmt::print("Reached: {}\n", fmt::join(seen.screens | std::views::keys, " "));
}

}  // namespace
}  // namespace mosaria

int main(int argc, char** argv) {
    using namespace mosaria;

    CLI::App commandLine("Plays Mosaria at random, and stops at the first rule that the game breaks", "mosaria-monkey");
    MonkeyOptions options{.game = {.device = {.now = kStart}}};
    WatchOptions& game = options.game;
    int events = 10'000;
    bool isTraced = false;
    DeclareOptions(commandLine, game.launch);
    commandLine.get_option("--data-dir")->required();
    commandLine.add_option("--seed", game.device.seed, "Decides everything that happens")->option_text("N");
    commandLine.add_option("--events", events, "How many gestures and interruptions")->option_text("N");
    commandLine.add_flag("--trace", isTraced, "Tells each event, among the game's whole log");
    commandLine.add_flag("--racing", game.isRacing, "Frames do not wait for workers; no seed reproduces such a run");
    // The exclamation mark makes CLI11 store false when the flag is given.
    commandLine.add_flag("!--no-restarts", options.restarts, "One long run of the game, to watch its memory");

    return RunProgram(commandLine, argc, argv, [&] {
        if (!isTraced) SetLogThreshold(LogLevel::Error);
        game.device.screenSize = game.launch.size.value_or(game.device.screenSize);
        game.device.dpi = game.launch.dpi;
        // The data folder can be dereferenced because --data-dir is required above.
        const FolderLock lock(*game.launch.dataFolder, Settings::GameData::StoreFolders);
        Play(options, events, isTraced);
    });
}
