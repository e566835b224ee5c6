/*
 * Joins loose pieces into one group that can be carried under a single node. Membership is stored
 * on both sides, in the cluster's list and in each piece's back pointer, so joining and disbanding
 * update the two together. The four outermost members are tracked as pieces join and give the span
 * and the world corners without a scan. A wrapper takes the members over from their parent, and
 * destroying it hands them back to its own parent.
 */
#include "puzzle_engine/board/puzzle_piece_cluster.h"

#include <fmt/core.h>

#include "platform/core/changes.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/input/cluster_wrapper_area.h"
#include "puzzle_engine/input/puzzle_piece_interaction.h"

namespace mosaria {
namespace {

constexpr Vec2 kTouchAreaSize{230};

float Longer(Vec2 sides) {
    return std::max(sides.x, sides.y);
}

}  // namespace

// Removing the wrapper and restoring touch both walk the member list, so they come before it is
// emptied. In the other order the pieces would stay under the wrapper and keep their touch
// setting.
void PuzzlePieceCluster::Disband() {
    DestroyWrapper();
    SetTouchEnabled(true);
    for (PuzzlePiece* piece : std::exchange(pieces_, {})) piece->cluster_ = nullptr;
    MarkChanged();
}

void PuzzlePieceCluster::AddPuzzlePiece(PuzzlePiece& piece) {
    pieces_.push_back(&piece);
    piece.cluster_ = this;
    if (!isTouchEnabled_) piece.puzzlePieceInteraction->SetTouchEnabled(false);
    if (!top_ || piece.IndexY() > top_->IndexY()) top_ = &piece;
    if (!bottom_ || piece.IndexY() < bottom_->IndexY()) bottom_ = &piece;
    if (!right_ || piece.IndexX() > right_->IndexX()) right_ = &piece;
    if (!left_ || piece.IndexX() < left_->IndexX()) left_ = &piece;
    MarkChanged();
}

// Each axis may come from a different member. The positions are cell centres, hence the half piece
// taken off. Needs at least one member.
Vec2 PuzzlePieceCluster::Min() const {
    return Vec2(left_->GetNode().WorldPosition().x, bottom_->GetNode().WorldPosition().y) -
           puzzle_.HalfPuzzlePieceWorldSize();
}

Vec2 PuzzlePieceCluster::Max() const {
    return Vec2(right_->GetNode().WorldPosition().x, top_->GetNode().WorldPosition().y) +
           puzzle_.HalfPuzzlePieceWorldSize();
}

// Counts both end cells: members in columns 2 to 4 give 4 - 2 + 1 = 3.
Vec2 PuzzlePieceCluster::Span() const {
    return {right_->IndexX() - left_->IndexX() + 1, top_->IndexY() - bottom_->IndexY() + 1};
}

PuzzlePieceState PuzzlePieceCluster::State() const {
    return pieces_.empty() ? PuzzlePieceState::Tray : pieces_.front()->State();
}

void PuzzlePieceCluster::SetPiecesState(PuzzlePieceState state) {
    for (PuzzlePiece* piece : pieces_) piece->SetState(state);
}

void PuzzlePieceCluster::SetTouchEnabled(bool enabled) {
    if (std::exchange(isTouchEnabled_, enabled) == enabled) return;
    for (PuzzlePiece* piece : pieces_)
        piece->puzzlePieceInteraction->SetTouchEnabled(enabled && piece->State() != PuzzlePieceState::Board);
}

void PuzzlePieceCluster::CreateClusterWrapper() {
    if (wrapper_ || pieces_.empty()) return;
    Vec2 centre(0);
    for (PuzzlePiece* piece : pieces_) {
        // A glide aims at a position in the parent that the piece is about to leave.
        piece->FinishGlide();
        // Gives the mean of the members' positions, which for an uneven shape such as an L is not
        // the middle of its bounding box.
        centre += piece->GetNode().WorldPosition() / static_cast<float>(pieces_.size());
    }

    const Node& first = pieces_.front()->GetNode();
    Node& wrapper =
        first.Parent()->AddChild(fmt::format("ClusterWrapper_{}", puzzle_.GetGrid().IndexOf(pieces_.front()->Cell())));
    // The factor here and its inverse on the content cancel out, which keeps the members' size on
    // screen. A cluster of 3 by 2 cells gets a wrapper of three times the piece's scale and a
    // content of 1/3; with the wrapper at scale 1 its three columns then fill one cell's width.
    wrapper.SetAnchors(anchor::kBottomLeft).SetSize(first.Size()).SetScale(first.Scale() * Longer(Span()));
    wrapper.SetWorldPosition(centre);
    wrapper_ = &wrapper;

    Node& content = wrapper.AddChild("ClusterContent").SetSize(first.Size() * Span()).SetScale(1 / Longer(Span()));
    for (PuzzlePiece* piece : pieces_) piece->GetNode().SetParent(content);

    Node& area = wrapper.AddChild("ClusterWrapperArea").SetSize(kTouchAreaSize);
    area.Add<HitArea>();
    area.Add<ClusterWrapperArea>(*this);
}

void PuzzlePieceCluster::DestroyWrapper() {
    if (!wrapper_) return;
    for (PuzzlePiece* piece : pieces_) piece->GetNode().SetParent(*wrapper_->Parent());
    std::exchange(wrapper_, nullptr)->Destroy();
}

// Relies on the content being the wrapper's first child. A content scale of 1/3 gives 3.
float PuzzlePieceCluster::GetInPuzzleScale() const {
    return wrapper_ ? 1 / wrapper_->Child(0).Scale().x : 1;
}

}  // namespace mosaria
