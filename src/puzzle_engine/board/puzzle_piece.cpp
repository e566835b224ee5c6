/*
 * Holds what one piece is and where it stands, and carries out its turning, moving, scaling and
 * lifting. SetPolygonData has to come first, since turning, bounds and look all ask the board.
 * Dragging and scaling act on MovingNode, so a cluster with a wrapper goes as one, while gliding
 * back into bounds moves each member by itself. Each kind of motion has its own tween, and a new
 * one stops its predecessor.
 */
#include "puzzle_engine/board/puzzle_piece.h"

#include <fmt/core.h>

#include "platform/core/changes.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/board/snap_rules.h"

namespace mosaria {
namespace {

constexpr float kBackInBoundsSeconds = 0.25f;
constexpr float kScaleSeconds = 0.25f;
constexpr float kShortestScaleSeconds = 0.1f;
constexpr float kTurnSeconds = 0.12f;
constexpr float kElevationSeconds = 0.12f;
constexpr float kQuarterTurn = 90;

}  // namespace

void PuzzlePiece::SetPolygonData(Puzzle& puzzle, const Polygon& polygon) {
    puzzle_ = &puzzle;
    polygon_ = &polygon;
    cell_ = polygon.location;
    isCorner_ = puzzle.GetGrid().IsBorder(cell_);
    GetNode().SetName(fmt::format("PuzzlePiece: {}:{}", cell_.x, cell_.y));
}

void PuzzlePiece::SetMaterials(MaterialPtr loose, MaterialPtr placed) {
    SetMaterial(std::move(loose));
    placedMaterial_ = std::move(placed);
}

int PuzzlePiece::AnalyticsIndex() const {
    return cell_.y + puzzle_->GetGrid().columns * cell_.x;
}

void PuzzlePiece::SetState(PuzzlePieceState state) {
    SetVisible(state_, state);
}

void PuzzlePiece::SetGroupState(PuzzlePieceState state) {
    cluster_ ? cluster_->SetPiecesState(state) : SetState(state);
}

// The turn tween is stopped inside RotateTo, which is forced because the board may not allow
// rotation. The cluster is left as it is.
void PuzzlePiece::ResetToDefault() {
    glide_.Stop();
    scaleTween_.Stop();
    elevationTween_.Stop();
    StopTweens(GetNode());
    elevation_ = PieceLook::kLoose;
    RotateTo(PuzzlePieceDirection::Up, true, Origin::SaveFile);
    SetState(PuzzlePieceState::Tray);
    OnPuzzlePieceReset.Raise(*this);
}

void PuzzlePiece::RotateTo(PuzzlePieceDirection direction, bool forceRotation, Origin eventOrigin) {
    if (!puzzle_->PiecesRotationEnabled && !forceRotation) return;
    direction_ = direction;
    OnRotated.Raise(*this, eventOrigin);

    turnTween_.Stop();
    const float degrees = kQuarterTurn * static_cast<int>(direction);
    // A player's turn starts a quarter turn behind the goal, so it runs the same way even at the
    // wrap-around: from direction 3 to 0 it goes from -90 to 0 degrees, not from 270 back to 0.
    rotationParent->SetRotation(eventOrigin == Origin::Player ? degrees - kQuarterTurn : degrees);
    if (eventOrigin == Origin::Player) turnTween_ = TweenRotation(*rotationParent, degrees, kTurnSeconds);
}

void PuzzlePiece::TurnByPlayer() {
    if (cluster_ || state_ == PuzzlePieceState::Board) return;
    RotateTo(static_cast<PuzzlePieceDirection>((static_cast<int>(direction_) + 1) % 4), false, Origin::Player);
}

std::vector<PuzzlePiece*> PuzzlePiece::GetClusterPieces() {
    return cluster_ ? cluster_->PuzzlePieces() : std::vector{this};
}

void PuzzlePiece::JoinCluster(PuzzlePieceCluster& cluster, Origin eventOrigin) {
    // Added first, so that listeners find the piece already in the cluster.
    cluster.AddPuzzlePiece(*this);
    OnSnappedToPuzzleCluster.Raise(*this, eventOrigin);
}

Node& PuzzlePiece::MovingNode() const {
    return cluster_ && cluster_->Wrapper() ? *cluster_->Wrapper() : GetNode();
}

void PuzzlePiece::Move(Vec2 offset) {
    MoveTo(MovingNode().WorldPosition() + offset);
}

void PuzzlePiece::MoveTo(Vec2 newPos) {
    // Moving a single member of a cluster that has no wrapper would pull it away from the others.
    if (!cluster_ || cluster_->Wrapper()) MovingNode().SetWorldPosition(newPos);
}

Tween& PuzzlePiece::GlideTo(Vec2 localPosition, float seconds, Ease ease) {
    glide_.Stop();
    glide_ = TweenLocalPosition(GetNode(), localPosition, seconds);
    return glide_.SetEase(ease);
}

void PuzzlePiece::CheckAndMoveToBounds() {
    // Only this piece is measured, but all members get the same shift, so the cluster keeps its
    // shape.
    const Vec2 shift = ShiftInto(puzzle_->PlayArea(), GetNode().RectIn(puzzle_->GetNode()));
    if (shift == Vec2(0)) return;
    for (PuzzlePiece* piece : GetClusterPieces())
        piece->GlideTo(piece->GetNode().LocalPosition() + shift, kBackInBoundsSeconds);
}

void PuzzlePiece::DoScaleTween(Vec2 targetScale, std::function<void()> callback) {
    // Must be read before the old tween is stopped. A takeover after 0.1 seconds leaves 0.15; one
    // after 0.2 would leave 0.05 and is given the minimum of 0.1.
    const float spent = IsScaleTweening() ? scaleTween_.Elapsed() : 0;
    scaleTween_.Stop();
    scaleTween_ = TweenScale(MovingNode(), targetScale, std::max(kScaleSeconds - spent, kShortestScaleSeconds));
    if (callback) scaleTween_.OnComplete(*this, std::move(callback));
}

void PuzzlePiece::SetCarried(bool carried) {
    elevationTween_.Stop();
    // The members are fixed at the time of the call, but their state is tested at each step, so a
    // piece placed meanwhile is no longer lifted or lowered by this tween. All follow the
    // elevation of this piece.
    const auto elevate = [pieces = GetClusterPieces()](float elevation) {
        for (PuzzlePiece* piece : pieces)
            if (piece->state_ != PuzzlePieceState::Board) SetVisible(piece->elevation_, elevation);
    };
    const float goal = carried ? PieceLook::kCarried : PieceLook::kLoose;
    elevationTween_ = TweenValue(*this, elevation_, goal, kElevationSeconds, elevate);
}

PieceLook PuzzlePiece::Look() const {
    PieceLook look{.elevation = elevation_};
    // It is already in the state Board, but its elevation has not yet come down to that of a
    // placed piece.
    const bool isSinking = state_ == PuzzlePieceState::Board && elevation_ > PieceLook::kPlaced;
    if (!cluster_ && !isSinking) return look;
    for (const Vec2i step : kSurroundingSteps) {
        const PuzzlePiece* neighbour = puzzle_->PieceAt(cell_ + step);
        // A sinking piece is joined to neighbours that are placed too, any other to members of its
        // own cluster. Neighbours are found by cell, not by position, and may be null at the edge
        // of the grid.
        if (neighbour && (isSinking ? neighbour->state_ == state_ : neighbour->cluster_ == cluster_))
            look.joined |= PieceLook::BitOf(step);
    }
    return look;
}

}  // namespace mosaria
