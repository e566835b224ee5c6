#pragma once

#include <vector>

#include "platform/core/owner.h"
#include "platform/core/task.h"

namespace mosaria {

class PuzzlePiece;
class PuzzlePiecesPanel;

/// What the hint, the broom and "edge pieces only" do to the pieces. None of them takes a piece from a finger.
class TrayTools {
public:
    explicit TrayTools(PuzzlePiecesPanel& tray) : tray_(tray) {}

    /// The hint: places a few pieces that fit, one after another, those of the tray first. Gives whether it placed any.
    Task<bool> AutoSnapToBoard();
    /// A running hint places nothing more. What it has in the air comes down on its cell, loose.
    void StopHint();

    /// Sends every loose piece and cluster to the end of the tray.
    void ClearNoConnectPieces();

    /// Sets the tray's single inner pieces aside, or brings them back.
    void SortCornerPieces(bool isSortCornerPieces);
    /// Moves nothing: for a new puzzle, whose pieces are all in the tray.
    void SetIsSortCornerPieces(bool isSortCornerPieces) { isSortCornerPieces_ = isSortCornerPieces; }
    /// Whether the piece, when in the tray, belongs with those set aside.
    bool IsBackNotConerPiecesParent(const PuzzlePiece& piece) const;

    /// Gives every cluster that is in the tray its wrapper, as an entry.
    void CreateTrayClusters();

private:
    /// The piece with its cluster. Gives whether it arrived.
    Task<bool> SetPieceToBoard(PuzzlePiece* piece);
    void TakeOff(PuzzlePiece& piece);
    void TouchDown();
    bool IsFree(PuzzlePiece& piece) const;
    void SendToTray(PuzzlePiece& piece);

    PuzzlePiecesPanel& tray_;
    bool isSortCornerPieces_ = false;
    /// Ends when a running hint is stopped.
    Scope hint_;
    std::vector<PuzzlePiece*> inFlight_;
};

}  // namespace mosaria
