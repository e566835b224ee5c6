/*
 * Plays by pressing, sliding and releasing a finger through the headless host, and reads the board
 * in between to aim and to check the outcome. A drag runs through PickUp, CarryTo and LetGo in
 * that order, which share the held piece and the finger's last position. Each step waits for its
 * animation, because the next one aims by where the nodes are at that moment. Placing many pieces
 * repeats the choice of a piece, the drag and the check until enough of them are placed.
 */
#include "hands/hands.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/device/screen.h"
#include "platform/device/touches.h"
#include "platform/ui/canvas.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"

namespace mosaria {
namespace {

constexpr double kSlideSeconds = 0.05;
/// Long enough for the tray to close a gap, and for a piece to grow, rise or glide back into the play area.
constexpr double kSettleSeconds = 0.27;
// Spent after a carry, and after a release that leaves the piece on the board.
constexpr double kSnapSeconds = 0.12;
/// For a screen that slides or fades in over a fresh puzzle.
constexpr double kOpeningSeconds = 0.6;
/// The share of the screen's width, at either side, in which the tray is not touched.
/// Of the screen's height, which the tray's padding follows in a wide window.
constexpr float kTrayMargin = 0.02f;

[[noreturn]] void Fail(std::string_view problem, Vec2i cell) {
    throw std::runtime_error(fmt::format("Piece {}:{} {}", cell.x, cell.y, problem));
}

// The opening wait is skipped only for a puzzle that was there at once and whose game time has
// reached 600; otherwise the board could still be moving when the first touch is aimed.
Puzzle& AwaitPuzzle(HeadlessHost& host) {
    const bool wasThere = FindShownPuzzle() != nullptr;
    if (!host.WaitUntil([] { return FindShownPuzzle() != nullptr; })) throw std::runtime_error("No puzzle is shown");
    if (!wasThere || FindShownPuzzle()->GetCurGameTime() < kOpeningSeconds * 1000) host.Wait(kOpeningSeconds);
    return *FindShownPuzzle();
}

Vec2 OnScreen(const Node& node) {
    return Screen::Current().ToScreen(node.WorldPosition());
}

bool IsInTray(const PuzzlePiece& piece) {
    return piece.State() == PuzzlePieceState::Tray;
}

// The hit may be on another piece of the same cluster, since dragging that one moves this one too.
// The test for a cluster comes before the comparison, or two single pieces would match by both
// having none.
bool MovesWith(const Node* hit, const PuzzlePiece& piece) {
    if (!hit) return false;
    const auto* touched = hit->FindAbove<PuzzlePiece>();
    return hit->IsInside(piece.MovingNode()) || (touched && piece.Cluster() && touched->Cluster() == piece.Cluster());
}

}  // namespace

// The puzzle is bound here once, so this object must not be used after that puzzle is gone.
Hands::Hands(HeadlessHost& host) : host_(host), puzzle_(AwaitPuzzle(host)) {}

PuzzlePiece& Hands::PieceAt(Vec2i cell) const {
    PuzzlePiece* piece = puzzle_.PieceAt(cell);
    if (!piece) Fail("does not exist", cell);
    return *piece;
}

float Hands::CellPixels() const {
    return puzzle_.PuzzlePieceWorldSize() * Screen::Current().PixelsPerWorldUnit();
}

Rect Hands::BoardArea() const {
    return Screen::Current().ToScreen(puzzle_.puzzleCenterPoint->WorldRect());
}

Hands& Hands::PlacePiece(Vec2i cell) {
    // The limit of three taps ends the loop even if the piece never turns upright; the check of
    // its state below then decides.
    for (int taps = 0; taps < 3 && PieceAt(cell).Direction() != PuzzlePieceDirection::Up; ++taps) TapPiece(cell);
    if (PieceAt(cell).State() != PuzzlePieceState::Board) Drop(cell, {0, 0});
    if (PieceAt(cell).State() != PuzzlePieceState::Board) Fail("did not go into its cell", cell);
    return *this;
}

Hands& Hands::Place(int count) {
    // The goal is a total, not a number of drags: with 10 pieces placed and a count of 5 it is 15,
    // and a cluster that goes in with one drag may overshoot it. The cap at the piece count lets
    // Solve ask for all pieces even when some are already placed.
    const int goal = std::min(puzzle_.PlacedCount() + count, puzzle_.GetPiecesCount());
    while (puzzle_.PlacedCount() < goal) {
        const PuzzlePiece* next = NextToPlace();
        if (!next) throw std::runtime_error("No piece that fits can be reached");
        PlacePiece(next->Cell());
    }
    return *this;
}

Hands& Hands::Solve() {
    return Place(puzzle_.GetPiecesCount());
}

/// The tray piece that takes the least scrolling; loose pieces come when the tray has nothing that fits.
PuzzlePiece* Hands::NextToPlace() const {
    PuzzlePiece* nearest = nullptr;
    // Distance from world x = 0, to either side.
    const auto distance = [](const PuzzlePiece* piece) { return std::abs(piece->GetNode().WorldPosition().x); };
    for (PuzzlePiece* piece : puzzle_.PuzzlePieces()) {
        const bool isEntry =
            IsInTray(*piece) && piece->MovingNode().Parent() == puzzle_.puzzlePiecesPanel->piecesParent;
        // Fits comes last because it walks the whole cluster and its neighbours; it is asked only
        // about a piece that would be the new nearest.
        if (isEntry && (!nearest || distance(piece) < distance(nearest)) && Fits(*piece)) nearest = piece;
    }
    if (nearest) return nearest;
    // A loose piece that can be gripped now is taken at once. Failing that, the last fitting one
    // that is shown is returned, since zooming out or waiting in Reach may still uncover it. Null
    // means that nothing fits.
    for (PuzzlePiece* piece : puzzle_.PuzzlePieces()) {
        if (piece->State() != PuzzlePieceState::Overlay || !Fits(*piece)) continue;
        if (FindGrip(*piece)) return piece;
        if (piece->IsShown()) nearest = piece;
    }
    return nearest;
}

Hands& Hands::Drop(Vec2i cell, Vec2 offset) {
    BringIntoView(cell);
    PickUp(cell);
    // The target is worked out after the zoom and the pick-up, because zooming changes both the
    // cell's place and its size. At 80 pixels a cell, an offset of 0.5 is 40 pixels.
    return CarryTo(CellOnScreen(puzzle_, cell) + offset * CellPixels()).LetGo();
}

Hands& Hands::Join(Vec2i cell, Vec2i looseNeighbour) {
    // How far the neighbour lies from its own cell. The same shift for this piece puts the two
    // side by side as in the finished picture: 30 board units off, with pieces of 60 units, is an
    // offset of 0.5.
    const Vec2 offset = puzzle_.PositionOnBoard(PieceAt(looseNeighbour)) - puzzle_.CellPosition(looseNeighbour);
    Drop(cell, offset / puzzle_.PuzzlePieceRectSize());
    if (!PieceAt(cell).Cluster() || PieceAt(cell).Cluster() != PieceAt(looseNeighbour).Cluster())
        Fail("did not join its neighbour", cell);
    return *this;
}

Vec2i Hands::JoinTwoLoosePieces() {
    // Takes null as well, for an entry without a piece or a cell past the last column.
    const auto isSingleInTray = [](const PuzzlePiece* piece) { return piece && IsInTray(*piece) && !piece->Cluster(); };
    for (const Node* entry : puzzle_.puzzlePiecesPanel->piecesParent->Children()) {
        const auto* piece = entry->Get<PuzzlePiece>();
        if (!isSingleInTray(piece)) continue;
        const Vec2i left = piece->Cell(), right = left + Vec2i(1, 0);
        if (!isSingleInTray(puzzle_.PieceAt(right))) continue;
        // Half a cell towards the board's origin: a cell at (100, -50) gives (-1, 1). Subtracting
        // 1 gives a cell at exactly 0 a direction too, where the sign alone would be 0 and leave
        // the piece in line with its own cell.
        const Vec2 inwards = glm::sign(-puzzle_.CellPosition(left) - 1.0f);
        Drop(left, 0.5f * inwards).Join(right, left);
        // The walk has to end here, since the drags took pieces out of the very tray whose
        // children it goes through.
        return left;
    }
    throw std::runtime_error("The tray holds no two neighbours");
}

Hands& Hands::ReturnToTray(Vec2i cell) {
    PickUp(cell);
    const Vec2 bar = Screen::Current().ToScreen(puzzle_.puzzlePiecesPanel->barBg->GetNode().WorldRect().Center());
    // CarryTo aims the piece's own node, but here the moving node should land on the bar. If the
    // piece sits 40 pixels right of the moving node, the target is 40 pixels right of the bar's
    // centre.
    CarryTo(bar + OnScreen(held_->GetNode()) - OnScreen(held_->MovingNode())).LetGo();
    if (!IsInTray(PieceAt(cell))) Fail("did not go back into the tray", cell);
    return *this;
}

Hands& Hands::TapPiece(Vec2i cell) {
    host_.Tap(Reach(PieceAt(cell)));
    host_.Wait(kSettleSeconds);
    return *this;
}

Hands& Hands::ScrollTrayTo(Vec2i cell) {
    const PuzzlePiece& piece = PieceAt(cell);
    const float width = Screen::Current().Size().x;
    const float left = kTrayMargin * Screen::Current().Size().y, right = width - left;
    // The bound on the swipes ends the loop when the tray does not bring the piece in.
    for (int swipes = 0; swipes <= puzzle_.GetPiecesCount(); ++swipes) {
        const Vec2 at = OnScreen(piece.MovingNode());
        if (at.x > left && at.x < right) return *this;
        // Aims for the middle of the screen, but one swipe cannot be longer than the span between
        // the margins. On a screen of 1000 by 500 the span runs from 10 to 990: a piece at 1700
        // needs -1200, gets -980, and is in view at 720 after one swipe.
        const float move = std::clamp(width / 2 - at.x, left - right, right - left);
        const Vec2 from{move < 0 ? right : left, at.y};
        host_.Drag(from, from + Vec2(move, 0), kSlideSeconds);
        // Beyond either end the tray springs back.
        float before = 0;
        while (std::exchange(before, OnScreen(piece.MovingNode()).x) != OnScreen(piece.MovingNode()).x) host_.Step(2);
    }
    Fail("cannot be scrolled to", cell);
}

Hands& Hands::Zoom(float factor) {
    const Vec2 centre = BoardArea().Center();
    const Vec2 wide{0.4f * BoardArea().width, 0};
    // The wider of the two finger distances is the full one, whichever way the pinch goes. A
    // factor of 0.25 starts wide and closes to a quarter; a factor of 2 starts at half and opens
    // to the full distance.
    const Vec2 from = wide / std::max(factor, 1.0f), to = wide * std::min(factor, 1.0f);
    // Both fingers land in one frame, so that the first does not pick up a piece.
    Touches::Current().Press(0, centre - from);
    host_.Press(centre + from, 1);
    Touches::Current().Move(0, centre - to);
    host_.Move(centre + to, 1);
    Touches::Current().Release(0, centre - to);
    host_.Release(centre + to, 1);
    return *this;
}

void Hands::BringIntoView(Vec2i cell) {
    const PuzzlePiece& piece = PieceAt(cell);
    // A tray piece counts as in view because Reach scrolls to it later. The target cell must be in
    // view as well, as the drag ends there.
    const bool isPieceInView = IsInTray(piece) || BoardArea().Contains(OnScreen(piece.GetNode()));
    if (!isPieceInView || !BoardArea().Contains(CellOnScreen(puzzle_, cell))) Zoom(0.25f);
}

std::optional<Vec2> Hands::FindGrip(const PuzzlePiece& piece) const {
    // The centre is tried first, then four diagonal spots, in case something covers the centre. At
    // 80 pixels a cell these lie 52 pixels away both across and up or down, so they may hit
    // another piece of the cluster, which serves as well.
    constexpr Vec2 kSpots[] = {{0, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    const Vec2 centre = OnScreen(piece.MovingNode());
    for (const Vec2 spot : kSpots) {
        const Vec2 point = centre + 0.65f * spot * CellPixels();
        if (MovesWith(HitTest(point), piece)) return point;
    }
    return {};
}

Vec2 Hands::Reach(PuzzlePiece& piece) {
    if (IsInTray(piece)) ScrollTrayTo(piece.Cell());
    // Something may be passing in front of it.
    if (!host_.WaitUntil([&] { return FindGrip(piece).has_value(); }, 3)) Fail("cannot be touched", piece.Cell());
    return *FindGrip(piece);
}

void Hands::MoveFinger(Vec2 to) {
    // Updates the stored position along with the slide, so that the next move or release starts
    // where the finger really is.
    host_.Slide(std::exchange(finger_, to), to, kSlideSeconds);
}

Hands& Hands::PickUp(Vec2i cell) {
    held_ = &PieceAt(cell);
    finger_ = Reach(*held_);
    host_.Press(finger_);
    // Pulls straight up or down from where the finger landed, since a sideways drag scrolls the
    // tray.
    if (IsInTray(*held_)) MoveFinger({finger_.x, BoardArea().Center().y});
    if (IsInTray(*held_)) Fail("did not leave the tray", cell);
    host_.Wait(kSettleSeconds);
    return *this;
}

Hands& Hands::CarryTo(Vec2 position) {
    // Keeps the gap between finger and piece. With the finger at (100, 100), the piece at (120,
    // 90) and a target of (300, 400), the finger goes to (280, 410). Needs a held piece, so PickUp
    // must come first.
    MoveFinger(finger_ + position - OnScreen(held_->GetNode()));
    host_.Wait(kSnapSeconds);
    return *this;
}

Hands& Hands::LetGo() {
    host_.Release(finger_);
    // The state is read after the release, which settles where the piece ends up. The held piece
    // is cleared in the same step, so a new PickUp must come before the next CarryTo.
    host_.Wait(std::exchange(held_, nullptr)->State() == PuzzlePieceState::Board ? kSnapSeconds : kSettleSeconds);
    return *this;
}

}  // namespace mosaria
