/*
 * Passes touches on a wrapped cluster to one of its pieces. A down inside this node picks the
 * piece nearest the finger and records it by finger id; later moves and the up go to that same
 * piece, wherever the finger is by then. Subscriptions last only while the area is shown.
 */
#include "puzzle_engine/input/cluster_wrapper_area.h"

#include <algorithm>

#include "puzzle_engine/board/puzzle_piece.h"
#include "puzzle_engine/board/puzzle_piece_cluster.h"
#include "puzzle_engine/input/puzzle_piece_interaction.h"

namespace mosaria {

ClusterWrapperArea::ClusterWrapperArea(PuzzlePieceCluster& cluster) : cluster_(&cluster) {}

void ClusterWrapperArea::OnShown() {
    InputGestureService* gestures = InputGestureService::Instance();
    if (!gestures) return;
    gestures->OnPointerDown.Subscribe(whileShown_, [this](const PointerFrame& frame) { HandleDown(frame); });
    gestures->OnPointerMove.Subscribe(whileShown_, [this](const PointerFrame& frame) { HandleMove(frame); });
    gestures->OnPointerUp.Subscribe(whileShown_, [this](const PointerFrame& frame) { HandleUp(frame); });
}

void ClusterWrapperArea::OnHidden() {
    // The handlers capture this object, so they end with the scope. Clearing the map keeps old
    // finger ids from matching after the next showing.
    whileShown_.Reset();
    activeInteractions_.clear();
}

void ClusterWrapperArea::HandleDown(const PointerFrame& frame) {
    // The check for an empty cluster is essential, as the minimum of an empty range is undefined.
    if (!frame.topUI || !frame.topUI->IsInside(GetNode()) || !cluster_ || cluster_->PuzzlePieces().empty()) return;
    const Vec2 finger = frame.WorldPoint();
    const PuzzlePiece* nearest = std::ranges::min(cluster_->PuzzlePieces(), {}, [&](const PuzzlePiece* piece) {
        return SquaredLength(piece->GetNode().WorldPosition() - finger);
    });
    activeInteractions_[frame.id] = nearest->puzzlePieceInteraction;
    nearest->puzzlePieceInteraction->ForcePointerDown(frame);
}

void ClusterWrapperArea::HandleMove(const PointerFrame& frame) {
    if (const auto held = activeInteractions_.find(frame.id); held != activeInteractions_.end())
        held->second->ForcePointerMove(frame);
}

void ClusterWrapperArea::HandleUp(const PointerFrame& frame) {
    // The entry is taken out before the piece hears the up, so its reaction may hide this area and
    // clear the map without harm.
    if (const auto held = activeInteractions_.extract(frame.id)) held.mapped()->ForcePointerUp(frame);
}

}  // namespace mosaria
