#pragma once

#include <vector>

#include "model/piece_enums.h"
#include "platform/scene/node.h"

namespace mosaria {

class Puzzle;
class PuzzlePiece;

/// Unplaced pieces that have been joined and move as one. The board owns it and frees it when it is dissolved, so keep
/// a Handle across a wait.
class PuzzlePieceCluster : public Owner {
public:
    explicit PuzzlePieceCluster(Puzzle& puzzle) : puzzle_(puzzle) {}

    /// In the order of joining.
    const std::vector<PuzzlePiece*>& PuzzlePieces() const { return pieces_; }
    /// Without the piece's event; PuzzlePiece::JoinCluster raises that.
    void AddPuzzlePiece(PuzzlePiece& piece);

    /// The first member to reach furthest that way in the grid; null while it is empty.
    PuzzlePiece* Top() const { return top_; }
    PuzzlePiece* Right() const { return right_; }
    PuzzlePiece* Bottom() const { return bottom_; }
    PuzzlePiece* Left() const { return left_; }
    /// The world corners of the members' cells.
    Vec2 Min() const;
    Vec2 Max() const;

    /// That of its first member; all are in the same.
    PuzzlePieceState State() const;
    void SetPiecesState(PuzzlePieceState state);
    /// Placed members stay untouchable.
    void SetTouchEnabled(bool enabled);

    /// One node of a cell's size that holds all members, while the cluster is in the tray or carried; else null. At
    /// scale 1 the whole cluster fits that cell.
    Node* Wrapper() const { return wrapper_.Get(); }
    /// Made beside the members, which stay where they are on screen. Nothing happens when there is one already.
    void CreateClusterWrapper();
    /// The members stay where they are on screen, under the wrapper's parent.
    void DestroyWrapper();
    /// The scale of the wrapper at which the members have their full size; 1 without a wrapper.
    float GetInPuzzleScale() const;

private:
    friend class Puzzle;

    /// The members become single pieces.
    void Disband();
    Vec2 Span() const;

    Puzzle& puzzle_;
    std::vector<PuzzlePiece*> pieces_;
    PuzzlePiece* top_ = nullptr;
    PuzzlePiece* right_ = nullptr;
    PuzzlePiece* bottom_ = nullptr;
    PuzzlePiece* left_ = nullptr;
    Handle<Node> wrapper_;
    bool isTouchEnabled_ = true;
};

}  // namespace mosaria
