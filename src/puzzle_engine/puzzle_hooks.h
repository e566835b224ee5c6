#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/core/event.h"
#include "platform/core/run_state.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace mosaria {

/// What the first-run tutorial needs to show two pieces gliding from the tray to their cells.
struct FirstPlayDemonstration {
    /// Untouchable, hidden copies of the two pieces, lying where those do but above board and tray. The listener shows,
    /// moves and destroys them.
    std::array<Handle<Node>, 2> stepObjects;
    /// Their cells, in the world.
    std::array<Vec2, 2> stepPositions;
    /// The tray.
    Handle<Node> stepTrans;
    /// The scale at which a copy is as large as a cell.
    Vec2 stepScales{1};
};

struct PieceDragReport {
    std::string puzzleId;
    int pieceCount = 0;
    int pieceIndex = 0;
};

/// Where the tutorials, the analytics and picture sharing, which the engine does not know, connect to it.
struct PuzzleHooks {
    static PuzzleHooks& Current() { return PerRun<PuzzleHooks>(); }

    /// Whether the demonstration of the first puzzle is still to be given.
    std::function<bool()> needsFirstPlay = [] { return false; };
    Event<const FirstPlayDemonstration&> OnFirstPlayDemonstration;
    /// The player has taken over, so the demonstration is to be stopped and marked finished. Comes at every touch.
    Event<> OnFirstPlayFinished;

    /// After every drop that snapped.
    Event<> OnPieceSnep;
    /// For every piece that the player brings home, with whether it is a border piece.
    Event<bool> OnPuzzleOnBoard;
    /// A carried piece was put back into the tray.
    Event<> OnPuzzleInTray;

    Event<const PieceDragReport&> OnPieceDragFromBottom;
    Event<const PieceDragReport&> OnPieceDragFromBoard;

    /// The buttons on the finished picture, with that picture (null when there is none) and its id.
    Event<const TexturePtr&, const std::string&> OnPicSave;
    Event<const TexturePtr&, const std::string&> OnPicShare;
};

}  // namespace mosaria
