/*
 * Chooses what the monkey does next and finds its way home. Play draws each event from the current
 * mood, a weighted table of moves, and ChangeMood picks a new mood when the old one runs out,
 * after an audit of the resting pieces. GoHome and Place are goals that repeat taps or tries until
 * they are met, and throw BrokenRule when a limit is reached. Randomness comes from one generator,
 * so adding or dropping a draw changes everything that a seed plays afterwards.
 */
#include "drive/monkey/monkey.h"

#include "drive/monkey/piece_audit.h"
#include "menu_pages/home/library_panel.h"
#include "menu_pages/stock/home_tab.h"
#include "puzzle_engine/board/puzzle.h"

namespace mosaria {
namespace {

constexpr std::string_view kHomeToggles[] = {"LibraryToggle", "HomeToggle"};
constexpr std::string_view kWaysOut[] = {"Back", "Close", "CloseButton", "Get", "More", "Accept", "Continue"};

/// Both are several times what the longest chain of ads and popups takes.
constexpr int kMostTapsToGetHome = 200;
// Multiplied by the number of pieces asked for: Place(2) gives up after 2000 events in total,
// however they were spread.
constexpr int kMostEventsPerPiece = 1000;
constexpr float kSecondsBetweenTaps = 0.3f;
/// Longer than any glide of a piece, a hint's included.
constexpr float kSettleSeconds = 2;

bool IsHomeTab(const VisibleNode& seen) {
    const auto* tab = seen.node->Get<TabOverlay>();
    return tab && tab->IsOpened() && (seen.node->Get<LibraryPanel>() || seen.node->Get<HomeTab>());
}

}  // namespace

// The members are declared in the order options_, random_, game_, so the latter two can read the
// stored options. Inverting the seed gives the monkey a different one from the device's.
Monkey::Monkey(MonkeyOptions options)
    : options_(std::move(options)), random_(~options_.game.device.seed), game_(options_.game) {}

// The counter starts at 0, so the very first event already picks a mood. A mood drawn with 10
// lasts 11 events: the one that follows the change, then ten more until the counter falls below 0.
void Monkey::Play(int events) {
    for (int event = 0; event < events; ++event) {
        if (--eventsLeftInMood_ < 0) ChangeMood();
        (this->*mood_)();
    }
}

void Monkey::ChangeMood() {
    AuditAtRest();
    if (Chance(0.2f)) GoHome();
    const float draw = random_.Unit();
    // Gives 30% Explore, 25% Solve and 45% Fumble.
    mood_ = draw < 0.3f ? &Monkey::Explore : draw < 0.55f ? &Monkey::Solve : &Monkey::Fumble;
    eventsLeftInMood_ = random_.Range(10, mood_ == &Monkey::Explore ? 150 : 300);
}

void Monkey::Explore() {
    constexpr Odds kMoves[] = {{50, &Monkey::TapControl},   {14, &Monkey::Rest},     {10, &Monkey::DragAnywhere},
                               {8, &Monkey::MisplacePiece}, {4, &Monkey::TapTwice},  {4, &Monkey::TapAnywhere},
                               {3, &Monkey::TurnWheel},     {2, &Monkey::Interrupt}, {2, &Monkey::Pinch}};
    Do(kMoves);
}

void Monkey::Solve() {
    constexpr Odds kMoves[] = {
        {180, &Monkey::PlacePiece}, {16, &Monkey::MisplacePiece}, {2, &Monkey::TapControl}, {1, &Monkey::Interrupt}};
    Do(kMoves);
}

void Monkey::Fumble() {
    constexpr Odds kMoves[] = {{35, &Monkey::Fidget},      {14, &Monkey::MisplacePiece}, {10, &Monkey::TapTwoControls},
                               {10, &Monkey::TapAnywhere}, {10, &Monkey::DragAnywhere},  {6, &Monkey::TapControl},
                               {6, &Monkey::Pinch},        {6, &Monkey::PlacePiece},     {3, &Monkey::Interrupt}};
    Do(kMoves);
}

// Takes weights off the draw until it goes below zero. In Solve the total is 199: a draw of 190
// leaves 10 after PlacePiece and -6 after MisplacePiece, which is then played. This needs a draw
// below the total, or no move would run.
void Monkey::Do(std::span<const Odds> moves) {
    int total = 0;
    for (const Odds& odds : moves) total += odds.weight;
    int draw = random_.Range(0, total);
    for (const Odds& odds : moves) {
        draw -= odds.weight;
        if (draw < 0) return (this->*odds.move)();
    }
}

void Monkey::AuditAtRest() {
    fingers_.LiftAll();
    if (!game_.Board()) return;
    Say("let the pieces settle");
    game_.Wait(kSettleSeconds);
    // Asks for the board again, since the puzzle may have closed during the wait.
    if (const Puzzle* board = game_.Board()) AuditPiecesAtRest(*board);
}

void Monkey::GoHome() {
    Say("go home");
    fingers_.LiftAll();
    for (int taps = 0; taps < kMostTapsToGetHome; ++taps) {
        game_.Host().AwaitBackgroundWork();
        game_.Wait(kSecondsBetweenTaps);
        const Finder::Sight sight = game_.Look();
        const auto toggle = finder_.Named(sight, kHomeToggles);
        // An opened tab alone is not enough: its toggle must be found as well, or something may
        // still lie over it.
        if (toggle && std::ranges::any_of(sight, IsHomeTab)) return;
        if (Tap(toggle) || Tap(finder_.Named(sight, kWaysOut))) continue;
        // Some things close at a tap beside them, or by a button with another name.
        if (Chance(0.5f))
            TapControl();
        else
            TapAnywhere();
    }
    throw BrokenRule("No control leads back to the home tab");
}

void Monkey::Place(int pieces) {
    const int goal = game_.Seen().placedPieces + pieces;
    for (int events = 0; game_.Seen().placedPieces < goal; ++events) {
        if (events == pieces * kMostEventsPerPiece) throw BrokenRule("No piece can be placed");
        PlacePiece();
    }
}

bool Monkey::Tap(std::string_view name) {
    // Wraps the single name as a span of one, the form that Named takes.
    return Tap(finder_.Named(game_.Look(), {&name, 1}));
}

bool Monkey::Tap(const std::optional<VisibleNode>& target) {
    if (!target) return false;
    // The path is built only when someone listens.
    if (options_.trace) Say("tap " + target->node->Path());
    fingers_.Tap(target->rect.Center());
    return true;
}

void Monkey::Say(std::string_view what) const {
    if (options_.trace) options_.trace(what);
}

}  // namespace mosaria
