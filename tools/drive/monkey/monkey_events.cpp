// What the monkey does in one event.

#include "drive/monkey/monkey.h"
#include "game_screen/chooser/piece_count_wheel.h"
#include "hands/board_view.h"
#include "platform/device/screen.h"
#include "platform/ui/button.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"

namespace mosaria {
namespace {

// Names of controls that lead towards a puzzle, or clear what stands before one.
constexpr std::string_view kWaysToPlay[] = {"Play", "NextLevel", "Next", "Option", "Get", "Triple", "Accept"};
constexpr std::string_view kJourneyToggle[] = {"JourneyToggle"};

constexpr float kReactionSeconds = 0.3f;
constexpr float kCompletionShowSeconds = 6;
/// After this many tries in vain, something lies over the board.
constexpr int kPatience = 3;
constexpr float kMostNotches = 8;

constexpr double kHour = 3600, kDay = 24 * kHour;
// In seconds; the negative ones turn the clock back.
constexpr double kClockJumps[] = {60, 20 * 60, 5 * kHour, kDay, 3 * kDay, 40 * kDay, -kHour, -2 * kDay};
// The first size is listed twice, so it is drawn two times in six.
constexpr Vec2i kWindowSizes[] = {{540, 1170}, {540, 1170}, {900, 1200}, {360, 640}, {400, 1200}, {1280, 720}};

const PieceCountWheel* FindWheel(const Finder::Sight& sight) {
    for (const VisibleNode& seen : sight)
        if (const auto* wheel = seen.node->Get<PieceCountWheel>()) return wheel;
    return nullptr;
}

// Fingers work in screen coordinates, while nodes lie in world ones.
Vec2 CentreOf(const Node& node) {
    return Screen::Current().ToScreen(node.WorldRect().Center());
}

}  // namespace

// With a board, 70% of the calls try for a piece; the rest, and those that find none, take a
// control 30% of the time and otherwise any point. Without a board the first chance is not drawn
// at all, so the random sequence depends on what is shown.
Vec2 Monkey::SomethingToTouch() {
    const Puzzle* board = game_.Board();
    if (const PuzzlePiece* piece = board && Chance(0.7f) ? finder_.Piece(*board) : nullptr) return *ShownAt(*piece);
    const auto control = Chance(0.3f) ? finder_.Control(LookForControls()) : std::nullopt;
    return control ? control->rect.Center() : fingers_.Anywhere();
}

Finder::Sight Monkey::LookForControls() {
    Finder::Sight sight = game_.Look();
    // Else it would leave every puzzle within seconds, and spend its time on having them cut.
    if (game_.Board() && Chance(0.9f))
        std::erase_if(sight, [](const VisibleNode& seen) { return seen.node->Name() == "Back"; });
    return sight;
}

void Monkey::TapControl() {
    // Falls back to a rest, so the event still lets some time pass.
    if (!Tap(finder_.Control(LookForControls()))) return Rest();
    if (Chance(0.6f)) game_.Wait(kReactionSeconds);
}

void Monkey::TapTwoControls() {
    // Both controls are picked from one sight, so they were on screen at the same moment.
    const Finder::Sight sight = LookForControls();
    const auto first = finder_.Control(sight);
    if (!first) return Rest();
    const auto second = finder_.Control(sight);
    Say(fmt::format("tap {} and {}", first->node->Path(), second->node->Path()));
    fingers_.TapBoth(first->rect.Center(), second->rect.Center());
}

void Monkey::TapTwice() {
    const auto control = finder_.Control(LookForControls());
    if (!Tap(control)) return Rest();
    Say("tap there again");
    // Uses the old position without looking again, so the second tap may land on whatever the
    // first one opened.
    fingers_.Tap(control->rect.Center());
}

void Monkey::TapAnywhere() {
    const Vec2 at = fingers_.Anywhere();
    Say(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
    fingers_.Tap(at);
}

void Monkey::DragAnywhere() {
    const Vec2 from = fingers_.Anywhere(), to = fingers_.Anywhere();
    Say(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    fingers_.Drag(from, to);
}

void Monkey::Pinch() {
    Say("pinch");
    fingers_.Pinch();
}

void Monkey::TurnWheel() {
    Say("turn the mouse wheel");
    const Vec2 at = fingers_.Anywhere();
    fingers_.TurnWheel(at, random_.Range(-kMostNotches, kMostNotches));
}

void Monkey::Fidget() {
    const Vec2 at = SomethingToTouch();
    Say(fmt::format("fidget {:.0f} {:.0f}", at.x, at.y));
    fingers_.Fidget(at);
}

void Monkey::Rest() {
    Say("rest");
    game_.Wait(random_.Range(0.1f, 1.0f));
}

void Monkey::MisplacePiece() {
    const Puzzle* board = game_.Board();
    const PuzzlePiece* piece = board ? finder_.Piece(*board) : nullptr;
    // Without a board or a piece the event becomes a plain drag.
    if (!piece) return DragAnywhere();
    // Pieces that lie off their cells by the same amount join into clusters.
    const Vec2 besideCell = CellOnScreen(*board, piece->Cell()) + Screen::Current().Size().x / 16;
    const Vec2 inTray = CentreOf(board->puzzlePiecesPanel->barBg->GetNode());
    // Half of the carries end beside the cell, a quarter in the tray and a quarter anywhere. The
    // shift beside the cell applies to both axes: on a window 540 wide it is 33.75 each way.
    const Vec2 places[] = {besideCell, besideCell, inTray, fingers_.Anywhere()};
    const Vec2 to = places[random_.Range(0, std::ssize(places))];
    Say(fmt::format("carry {}:{} to {:.0f} {:.0f}", piece->IndexX(), piece->IndexY(), to.x, to.y));
    // Lets an interruption or another touch come while the piece is in the hand.
    fingers_.Carry(*piece, to, [this] {
        if (Chance(0.03f)) Interrupt();
        if (Chance(0.1f)) Fidget();
    });
}

// Takes one step towards a placed piece, and repeated calls do the rest: find a puzzle, clear the
// view, scroll the tray, turn the piece, or carry it to its cell. Each call looks at the board
// afresh, so nothing is remembered between steps but failures_.
void Monkey::PlacePiece() {
    const Puzzle* board = game_.Board();
    if (!board || board->PlacedCount() == board->GetPiecesCount()) return HeadForPuzzle();
    // Scrolling and turning count as tries too. The fourth call in a row without a placed piece
    // gets past the limit of 3, starts the count anew and spends its event on clearing the view.
    if (++failures_ > kPatience) {
        failures_ = 0;
        if (Tap("Close")) return;
        if (Chance(0.3f)) return TapControl();
        Say("zoom out");
        return fingers_.TurnWheel(CentreOf(*board->puzzleCenterPoint), -kMostNotches);
    }
    const PuzzlePiece* piece = finder_.FittingPiece(*board);
    if (!piece) {
        Say("scroll the tray");
        // Both ends share the height of the tray's bar, so the drag runs sideways along it.
        const float y = CentreOf(board->puzzlePiecesPanel->barBg->GetNode()).y;
        const float from = fingers_.Anywhere().x;
        return fingers_.Drag({from, y}, {fingers_.Anywhere().x, y});
    }
    if (piece->Direction() != PuzzlePieceDirection::Up) {
        Say("turn a piece");
        return fingers_.Tap(*ShownAt(*piece));
    }
    Say(fmt::format("place {}:{}", piece->IndexX(), piece->IndexY()));
    // The tally is updated by the frames that the carry plays, so it is read before and compared
    // after.
    const int placedBefore = game_.Seen().placedPieces;
    const int finishedBefore = game_.Seen().finishedPuzzles;
    fingers_.Carry(*piece, CellOnScreen(*board, piece->Cell()));
    if (game_.Seen().placedPieces > placedBefore) failures_ = 0;
    // Usually watches the completion to its end; otherwise the next event breaks into it.
    if (game_.Seen().finishedPuzzles > finishedBefore && Chance(0.7f)) game_.Wait(kCompletionShowSeconds);
}

void Monkey::HeadForPuzzle() {
    const Finder::Sight sight = game_.Look();
    // Most of the game opens up only after some puzzles, and small ones are soonest done.
    if (const auto* wheel = FindWheel(sight); wheel && wheel->Index() > 0 && Chance(0.8f)) {
        Say("choose fewer pieces");
        // The condition Index() > 0 keeps this in range: from item 3 it taps item 2, and at item 0
        // the wheel is left alone.
        fingers_.Tap(CentreOf(wheel->items[wheel->Index() - 1]->GetNode()));
        return game_.Wait(kReactionSeconds);
    }
    // Tap returns false when there is no target, so the chain moves on until one tap lands, and at
    // most one does. The journey comes first in 20% of the calls, a way to play or a picture is
    // tried in 85% of the rest, and any control is the last resort.
    const bool hasTapped = (Chance(0.2f) && Tap(finder_.Named(sight, kJourneyToggle))) ||
                           (Chance(0.85f) && (Tap(finder_.Named(sight, kWaysToPlay)) || Tap(finder_.Picture(sight)))) ||
                           Tap(finder_.Control(sight));
    if (!hasTapped) return Rest();
    game_.Wait(kReactionSeconds);
}

// The weights add up to 49, so a restart is one interruption in 49, besides those that
// GoToBackground makes.
void Monkey::Interrupt() {
    constexpr Odds kMoves[] = {{14, &Monkey::GoToBackground}, {12, &Monkey::Resize}, {12, &Monkey::SwitchServer},
                               {6, &Monkey::JumpClock},       {4, &Monkey::Draw},    {1, &Monkey::Restart}};
    Do(kMoves);
}

void Monkey::GoToBackground() {
    Say("go to the background");
    game_.Host().SendToBackground(true);
    if (Chance(0.3f)) JumpClock();
    if (Chance(0.1f)) Resize();
    // Returns without coming to the foreground, because Restart either starts a new run or brings
    // the game back itself.
    if (Chance(0.02f)) return Restart();
    game_.Host().SendToBackground(false);
}

void Monkey::JumpClock() {
    const double seconds = kClockJumps[random_.Range(0, std::ssize(kClockJumps))];
    Say(fmt::format("move the clock by {} s", seconds));
    game_.SkipClock(seconds);
}

void Monkey::Resize() {
    const Vec2i size = kWindowSizes[random_.Range(0, std::ssize(kWindowSizes))];
    Say(fmt::format("resize to {}x{}", size.x, size.y));
    game_.Resize(size);
}

void Monkey::SwitchServer() {
    const bool isUp = Chance(0.7f);
    Say(isUp ? "the server is up" : "the server is down");
    game_.SetServerUp(isUp);
}

void Monkey::Restart() {
    // GoToBackground may have left the game in the background, so with restarts off it must be
    // brought forward here, or it would stay paused.
    if (!options_.restarts) return game_.Host().SendToBackground(false);
    Say("restart");
    // The game is away for a whole day in 30% of the restarts, else for one second.
    game_.Restart(Chance(0.3f) ? kDay : 1);
}

void Monkey::Draw() {
    Say("draw");
    // The picture is dropped; the event is about having the game draw it.
    game_.Host().Screenshot();
}

}  // namespace mosaria
