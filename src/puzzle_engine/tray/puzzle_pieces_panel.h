#pragma once

#include <span>

#include "platform/tween/tween.h"
#include "puzzle_engine/tray/tray_drag.h"
#include "puzzle_engine/tray/tray_slots.h"
#include "puzzle_engine/tray/tray_tools.h"
#include "ui_framework/menu/menu_widget.h"

namespace mosaria {

class Button;
class Image;
class Puzzle;
class PuzzlePanel;
class PuzzlePiece;
class ScrollView;

/// The tray: the scrolling strip of one or two rows under the board. Its entries are the children of `piecesParent`,
/// each a single piece or the wrapper of a cluster, and their order there is the tray's order.
class PuzzlePiecesPanel : public MenuWidget {
public:
    /// The length of every animation of the tray.
    static constexpr float kAnimTime = 0.25f;

    // Filled by the layout.

    Puzzle* puzzle = nullptr;
    PuzzlePanel* puzzlePanel = nullptr;
    ScrollView* scorllRect = nullptr;
    Node* piecesParent = nullptr;
    /// Above board and tray; holds what a finger carries.
    Node* movingPiecesParent = nullptr;
    /// Hidden; holds the pieces that are set aside.
    Node* notConerPiecesParent = nullptr;
    Image* barBg = nullptr;
    /// Keeps touches off the tray while its entries move.
    Node* inputMask = nullptr;
    Button* openSelectViewBtn = nullptr;
    float pieceGap = 0;
    float rowGap = 10;
    float leftPadding = 0;
    float topPadding = 0;

    /// The selection view is to be shown, or refreshed if it is.
    Event<> OnSelectViewRequested;

    /// Fills it, once the board is ready, with those of the board's `pieces` that are in the Tray state: in a fresh
    /// order or in the saved one. In a PieceHunter game it stays hidden.
    void Initialize(std::span<PuzzlePiece* const> pieces);
    /// 0 for a resumed game.
    int CurrentSortConfigId() const { return currentSortConfigId_; }
    /// The hint, the broom and "edge pieces only".
    TrayTools& Tools() { return tools_; }

    // Entries and their slots

    const TraySlots& Slots() const { return slots_; }
    int EntryCount() const { return piecesParent->ChildCount(); }
    /// The anchored position at which an entry belongs.
    Vec2 SlotOf(const Node& entry) const { return slots_.Position(entry.SiblingIndex(), EntryCount()); }
    /// In the world.
    float TopEdge() const { return GetNode().WorldRect().Top(); }
    /// Makes the piece, or its cluster in a wrapper, the last entry, unless it is one. It does not lay the tray out.
    void AppendEntry(PuzzlePiece& piece);

    /// Puts every entry in its slot at once, and sizes the content.
    void UpdatePiecesLayout();
    void RebuildPiecesLayout(bool resetScrollPosition);
    /// Deactivates the entries that are far out of sight, and activates the others.
    void UpdateShowPieces();
    /// Brings a scroll position that is out of range back.
    void SmoothClampScroll(float duration);
    /// Takes the heights for the present choice of one row or two.
    void ResetPuzzlePiecesPanel();

    /// After an entry has left or arrived, these keep the others in their rows.
    void ReorderAfterRemove(int removedIndex, int oldTotal);
    void ReorderAfterInsert(int insertedIndex, int newTotal);
    /// Glides every entry to its slot, after one has left (null) or `arrived`. Meanwhile the tray takes no touches.
    void AnimateListReorder(Node* arrived);
    /// The same glide after a hint has taken an entry, during which the player may go on using the tray.
    void CloseGap();

    // Fingers

    bool HasMoveingPiece() const { return drag_.IsHoldingAny(); }
    bool IsHeld(PuzzlePiece& piece) const { return drag_.IsHolding(piece); }
    /// Forgets which pieces are held; they stay where they are.
    void ClearAllMovingPieces() { drag_.Clear(); }
    void ClearAllClustersWrapper();
    /// Not while a finger holds a piece.
    void OpenSelectPuzzleView();

protected:
    void OnCreated() override;

private:
    /// Along the content, from its left edge.
    struct Span {
        float left;
        float right;

        bool Contains(float x) const { return x > left && x < right; }
    };

    Span VisibleSpan() const;
    Span NearlyVisibleSpan() const;
    void MoveEntry(const std::optional<EntryMove>& move);
    float ShiftAfterRemoval() const;
    void SetLocked(bool locked);
    void ResizeContent();
    void StopForNextPuzzle();
    void StartFirstPlayDemonstration();

    TrayDrag drag_{*this};
    TrayTools tools_{*this};
    TraySlots slots_;
    int currentSortConfigId_ = 0;
    /// Until the screen has settled after the first start, no entry is hidden or animated.
    bool isViewportKnown_ = false;
    Tween scrollTween_;
    Tween listSequence_;
};

}  // namespace mosaria
