#pragma once

#include <functional>
#include <span>
#include <vector>

#include "model/piece_enums.h"
#include "model/puzzle_outline.h"
#include "platform/core/event.h"
#include "platform/tween/tween.h"
#include "puzzle_engine/rendering/puzzle_piece_renderer.h"

namespace mosaria {

class Puzzle;
class PuzzlePieceCluster;
class PuzzlePieceInteraction;

/// One piece of the puzzle on the board. Pieces are pooled: one lives as long as its board and keeps its listeners from
/// puzzle to puzzle, but stands for another cell each time.
class PuzzlePiece : public PuzzlePieceRenderer {
public:
    using Origin = PuzzlePieceEventOrigin;

    // Filled by the template.

    /// Holds the image, and is what turns.
    Node* rotationParent = nullptr;
    Graphic* touchArea = nullptr;
    PuzzlePieceInteraction* puzzlePieceInteraction = nullptr;
    /// The width of the bevel, in percent of a cell with its margins.
    float highlightEffectSize = 2.5f;
    /// Seconds that it takes to glide into its cell or up to a neighbour.
    float conncetAnimTime = 0.1f;

    /// Its place in the tray, kept while it is set aside.
    int indexInPieceList = 0;

    /// When its state becomes Board, before it has arrived.
    Event<PuzzlePiece&, Origin> OnSnappedToPuzzleBoard;
    Event<PuzzlePiece&, Origin> OnSnappedToPuzzleBoardAnimFinish;
    Event<PuzzlePiece&, Origin> OnSnappedToPuzzleCluster;
    Event<PuzzlePiece&, Origin> OnSnappedToPuzzleClusterAnimFinish;
    /// Before it is turned.
    Event<PuzzlePiece&, Origin> OnRotated;
    Event<PuzzlePiece&> OnPuzzlePieceReset;

    // Which piece it is

    /// Makes it the piece of `polygon`, which the board keeps alive, and names its node after that cell.
    void SetPolygonData(Puzzle& puzzle, const Polygon& polygon);
    /// It changes from the one to the other when it has come to rest in its cell.
    void SetMaterials(MaterialPtr loose, MaterialPtr placed);
    Puzzle& GetPuzzle() const { return *puzzle_; }
    const Polygon& GetPolygon() const { return *polygon_; }
    /// Column and row.
    Vec2i Cell() const { return cell_; }
    int IndexX() const { return cell_.x; }
    int IndexY() const { return cell_.y; }
    /// It lies on any side of the grid, not only in one of the four corners.
    bool IsCorner() const { return isCorner_; }
    /// The number by which the analytics know it; it counts column by column.
    int AnalyticsIndex() const;

    // Where it is

    PuzzlePieceState State() const { return state_; }
    /// For moves between Tray and Overlay; only SnapToBoard places a piece.
    void SetState(PuzzlePieceState state);
    /// The same for its whole cluster.
    void SetGroupState(PuzzlePieceState state);
    /// Upright and in the Tray state, with nothing under way.
    void ResetToDefault();

    PuzzlePieceDirection Direction() const { return direction_; }
    /// Does nothing unless the board allows rotation or it is forced.
    void RotateTo(PuzzlePieceDirection direction, bool forceRotation, Origin eventOrigin);
    /// A quarter turn on, if it is single and unplaced and the board allows rotation.
    void TurnByPlayer();

    /// Null for a single piece.
    PuzzlePieceCluster* Cluster() const { return cluster_; }
    /// The members of its cluster, or itself alone.
    std::vector<PuzzlePiece*> GetClusterPieces();
    void JoinCluster(PuzzlePieceCluster& cluster, Origin eventOrigin);

    // Moving

    /// What stands for it in the tray and under a finger: its cluster's wrapper if there is one, else its own node.
    Node& MovingNode() const;
    /// Both move that node, in the world. A member of a cluster without a wrapper stays where it is.
    void Move(Vec2 offset);
    void MoveTo(Vec2 newPos);
    /// Glides its own node to a position in its parent, in place of any glide under way.
    Tween& GlideTo(Vec2 localPosition, float seconds, Ease ease = Ease::OutQuad);
    /// Ends a glide where it is, or at its goal.
    void StopGlide() { glide_.Stop(); }
    void FinishGlide() { glide_.Complete(); }
    /// When it hangs over the edge of the play area, glides back in with its cluster.
    void CheckAndMoveToBounds();

    /// Scales MovingNode. One that takes over from another has only the rest of that one's time.
    void DoScaleTween(Vec2 targetScale, std::function<void()> callback = {});
    void KillScaleTween() { scaleTween_.Stop(); }
    bool IsScaleTweening() const { return scaleTween_.IsRunning(); }

    /// A carried piece, and its cluster, casts a longer shadow.
    void SetCarried(bool carried);
    PieceLook Look() const override;

    // Snapping; Puzzle::CheckPuzzlePiece decides when.

    void SnapToBoard(Origin eventOrigin, bool needAnim);
    /// The player places it with its cluster, which is dissolved. Each piece is drawn at `finalIndex`.
    void TrySnapClusterToBoard(int finalIndex);
    /// It and its cluster become one cluster with each of the loose `others` in turn. The last of those to be joined
    /// stays where it is, with its cluster, and all the rest line up with it.
    void ConnectTo(std::span<PuzzlePiece* const> others);

private:
    friend class PuzzlePieceCluster;

    void SinkIntoBoard(bool needAnim);
    void ConnectTweenMove(Vec2 boardPosition);
    void MergeWith(PuzzlePiece& other);

    Puzzle* puzzle_ = nullptr;
    const Polygon* polygon_ = nullptr;
    Vec2i cell_{0};
    bool isCorner_ = false;

    PuzzlePieceState state_ = PuzzlePieceState::Tray;
    PuzzlePieceDirection direction_ = PuzzlePieceDirection::Up;
    PuzzlePieceCluster* cluster_ = nullptr;
    float elevation_ = PieceLook::kLoose;
    MaterialPtr placedMaterial_;

    Tween glide_;
    Tween scaleTween_;
    Tween turnTween_;
    Tween elevationTween_;
};

}  // namespace mosaria
