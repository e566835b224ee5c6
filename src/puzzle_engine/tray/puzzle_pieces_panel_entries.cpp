// How the tray keeps its entries in their slots, and its scroll position in range.

#include <algorithm>

#include "platform/ui/scroll_view.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"

namespace mosaria {
namespace {

/// Entries within this many piece widths of the viewport are kept active.
constexpr float kPiecesBeyondView = 2;
/// A scroll position above this is past the end, and not merely rounded.
constexpr float kPastTheEnd = 1.0001f;

// The entry is a handle, because the node may be gone before the glide ends.
struct EntryGlide {
    Handle<Node> entry;
    Vec2 from;
    Vec2 to;
};

}  // namespace

PuzzlePiecesPanel::Span PuzzlePiecesPanel::VisibleSpan() const {
    // With the viewport's left edge at -400 and the content's at -1000, the view starts 600 into
    // the content. A viewport 800 wide then gives the span 600 to 1400.
    const float left = scorllRect->Viewport().LocalRect().Left() - piecesParent->RectIn(scorllRect->Viewport()).Left();
    return {left, left + scorllRect->Viewport().Size().x};
}

PuzzlePiecesPanel::Span PuzzlePiecesPanel::NearlyVisibleSpan() const {
    const Span visible = VisibleSpan();
    const float margin = kPiecesBeyondView * slots_.pieceSize;
    return {visible.left - margin, visible.right + margin};
}

void PuzzlePiecesPanel::UpdatePiecesLayout() {
    for (int index = 0; index < EntryCount(); ++index)
        piecesParent->Child(index).SetAnchoredPosition(slots_.Position(index, EntryCount()));
    // The content is sized before the entries are shown or hidden, because the visible span is
    // measured from the content's place in the viewport.
    ResizeContent();
    UpdateShowPieces();
}

void PuzzlePiecesPanel::ResizeContent() {
    const bool wasPastTheEnd = scorllRect->NormalizedPosition() > kPastTheEnd;
    const float needed = slots_.ContentWidth(EntryCount());
    const float narrowest = scorllRect->Viewport().Size().x + leftPadding;
    // A short content is never widened, only cut down to the narrowest width. With a narrowest
    // width of 820 and 500 needed, 1200 becomes 820 but 600 stays; if 900 is needed, it becomes
    // 900.
    piecesParent->SetWidth(needed < narrowest ? std::min(piecesParent->Size().x, narrowest) : needed);
    // The position is set at once only if it was past the end before the resize too. If the resize
    // itself put it there, it is left for SmoothClampScroll to bring back.
    if (wasPastTheEnd && scorllRect->NormalizedPosition() > kPastTheEnd) scorllRect->SetNormalizedPosition(1);
}

void PuzzlePiecesPanel::RebuildPiecesLayout(bool resetScrollPosition) {
    if (resetScrollPosition) scorllRect->SetNormalizedPosition(0);
    UpdatePiecesLayout();
    SmoothClampScroll(0);
}

void PuzzlePiecesPanel::UpdateShowPieces() {
    if (!isViewportKnown_) return;
    const Span shown = NearlyVisibleSpan();
    // The slot decides, not the entry's present position, which may differ from it during a glide.
    for (int index = 0; index < EntryCount(); ++index)
        piecesParent->Child(index).SetActive(shown.Contains(slots_.Position(index, EntryCount()).x));
}

void PuzzlePiecesPanel::SmoothClampScroll(float duration) {
    // Completing the running tween first makes the position read below its end value, and leaves
    // no second tween writing to the same scroll view.
    scrollTween_.Complete();
    const float position = scorllRect->NormalizedPosition();
    if (position == Clamp01(position)) return;
    scorllRect->StopMovement();
    scrollTween_ = TweenValue(*this, position, Clamp01(position), duration,
                              [this](float next) { scorllRect->SetNormalizedPosition(next); });
}

void PuzzlePiecesPanel::MoveEntry(const std::optional<EntryMove>& move) {
    if (move) piecesParent->Child(move->from).SetSiblingIndex(move->to);
}

// Call it once the entry has left; oldTotal still counts that entry. Only the sibling order
// changes, so a layout or a glide has to follow.
void PuzzlePiecesPanel::ReorderAfterRemove(int removedIndex, int oldTotal) {
    MoveEntry(slots_.MoveAfterRemove(removedIndex, oldTotal));
}

void PuzzlePiecesPanel::ReorderAfterInsert(int insertedIndex, int newTotal) {
    MoveEntry(slots_.MoveAfterInsert(insertedIndex, newTotal));
}

/// At the end of a scrolled tray there is nothing to close a gap from the right, so it is closed from the left.
float PuzzlePiecesPanel::ShiftAfterRemoval() const {
    const Span visible = VisibleSpan();
    // The entry has already left, so EntryCount() + 1 is the count before. With two rows the first
    // row may keep its length, and then nothing shifts.
    const bool isShorter = slots_.GetRow0Count(EntryCount()) < slots_.GetRow0Count(EntryCount() + 1);
    const bool showsTheEnd =
        visible.right >= piecesParent->Size().x - slots_.Pitch() && visible.left >= slots_.pieceSize;
    return isShorter && showsTheEnd ? slots_.Pitch() : 0;
}

void PuzzlePiecesPanel::AnimateListReorder(Node* arrived) {
    if (!isViewportKnown_) return UpdatePiecesLayout();
    // The new glide starts from wherever the entries are now, so one that interrupts another goes
    // on without a jump.
    listSequence_.Stop();
    const Vec2 shift{arrived ? 0 : ShiftAfterRemoval(), 0};
    const Span shown = NearlyVisibleSpan();
    std::vector<EntryGlide> glides;
    for (int index = 0; index < EntryCount(); ++index) {
        Node& entry = piecesParent->Child(index);
        // An entry glides if it starts or ends near the view, or has just arrived. The others are
        // put in place directly, as nobody would see them move.
        const Vec2 from = entry.AnchoredPosition(), to = slots_.Position(index, EntryCount()) + shift;
        if (&entry == arrived || shown.Contains(from.x) || shown.Contains(to.x))
            glides.push_back({&entry.SetActive(true), from, to});
        else
            entry.SetAnchoredPosition(to);
    }

    // With nothing to glide, the tray stays usable.
    SetLocked(!glides.empty());
    listSequence_ = TweenValue(*this, 0.0f, 1.0f, kAnimTime, [this, glides = std::move(glides)](float progress) {
        // A hint may take an entry away meanwhile.
        for (const auto& [entry, from, to] : glides)
            if (entry && entry->Parent() == piecesParent) entry->SetAnchoredPosition(Lerp(from, to, progress));
    });
    listSequence_.OnComplete(*this, [this, shift] {
        // The content takes the shift over from its entries, so nothing jumps.
        piecesParent->SetAnchoredPosition(piecesParent->AnchoredPosition() + shift);
        // With a pitch of 110, an entry whose slot is at 500 has glided to 610. The content has
        // now moved by 110 and this puts the entry back at 500, which is the same place on screen.
        UpdatePiecesLayout();
        SetLocked(false);
    });
}

void PuzzlePiecesPanel::CloseGap() {
    AnimateListReorder(nullptr);
    // The glide locks the tray as it starts, so the lock can only be lifted after that call.
    SetLocked(false);
}

void PuzzlePiecesPanel::SetLocked(bool locked) {
    inputMask->SetActive(locked);
    scorllRect->canScroll = !locked;
}

}  // namespace mosaria
