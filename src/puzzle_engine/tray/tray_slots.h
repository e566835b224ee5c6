#pragma once

#include <optional>

#include "platform/core/maths.h"

namespace mosaria {

/// In canvas units. The tray reaches below the screen; its top edge is measured from the screen's bottom.
struct TrayHeights {
    float topEdge;
    float tray;
    float content;
    float bar;
};

/// By the player's choice of one row or two.
TrayHeights CurrentTrayHeights();

/// An entry's change of index.
struct EntryMove {
    int from;
    int to;

    bool operator==(const EntryMove&) const = default;
};

/// Where the entries of a tray lie, from the bottom-left corner of its content. Of two rows the upper one, row 0, holds
/// the first and larger half.
struct TraySlots {
    bool isDoubleRow = false;
    float pieceSize = 0;
    float pieceGap = 0;
    float rowGap = 0;
    float leftPadding = 0;
    float topPadding = 0;

    struct RowCol {
        int row;
        int column;
    };

    float Pitch() const { return pieceSize + pieceGap; }
    int GetRow0Count(int totalCount) const { return isDoubleRow ? (totalCount + 1) / 2 : totalCount; }
    RowCol GetRowCol(int index, int totalCount) const;
    Vec2 Position(int index, int totalCount) const;
    float ContentWidth(int totalCount) const;
    /// The lowest index on a tie.
    int NearestTo(Vec2 position, int totalCount) const;

    /// The one move, if any, by which each of two rows keeps its entries after one has left or arrived.
    std::optional<EntryMove> MoveAfterRemove(int removedIndex, int oldTotal) const;
    std::optional<EntryMove> MoveAfterInsert(int insertedIndex, int newTotal) const;
};

}  // namespace mosaria
