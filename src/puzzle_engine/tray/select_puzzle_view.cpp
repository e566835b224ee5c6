#include "puzzle_engine/tray/select_puzzle_view.h"

#include <algorithm>
#include <cmath>

#include "localisation/localize.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/input/puzzle_piece_interaction.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"
#include "puzzle_engine/tray/select_puzzle_item.h"

namespace mosaria {
namespace {

/// In piece sizes.
constexpr float kWidestSpacing = 1.25f;

bool IsInTray(const PuzzlePiece* piece) {
    return piece->State() == PuzzlePieceState::Tray;
}

}  // namespace

std::vector<Vec2> GetOrderedBoardPositions(int count, const Rect& board, float pieceSize) {
    if (count <= 0) return {};
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const Vec2 gaps(columns - 1, (count - 1) / columns);
    const Vec2 room = glm::max(board.Size() - pieceSize, 0.0f);
    float spacing = kWidestSpacing * pieceSize;
    for (const int axis : {0, 1})
        if (gaps[axis] > 0) spacing = std::min(spacing, room[axis] / gaps[axis]);

    std::vector<Vec2> positions;
    positions.reserve(count);
    for (int i = 0; i < count; ++i)
        positions.push_back(board.Center() + (Vec2(i % columns, i / columns) - gaps / 2.0f) * Vec2(spacing, -spacing));
    return positions;
}

void SelectPuzzleView::OnCreated() {
    canvasGroup_ = GetNode().Get<Group>();
    shownAnchoredPosition_ = GetNode().AnchoredPosition();
    sendBtn->OnClicked.Subscribe(*this, &SelectPuzzleView::SendSelectedPiecesToBoard);
    for (Button* close : {closeBtn, closeBtn2}) close->OnClicked.Subscribe(*this, &SelectPuzzleView::CloseView);
    puzzlePiecesPanel->OnSelectViewRequested.Subscribe(*this, &SelectPuzzleView::Open);
    puzzlePiecesPanel->puzzle->OnPuzzleClearedValues.Subscribe(*this, [this] { GetNode().SetActive(false); });
}

// Showing and hiding

void SelectPuzzleView::Open() {
    const bool isClosing = IsShown() && !canvasGroup_->blocksTouches;
    if (IsShown() && !isClosing) return RefreshItems();
    GetNode().SetActive(false).SetActive(true);
}

void SelectPuzzleView::OnShown() {
    canvasGroup_->blocksTouches = true;
    RefreshItems();
    scroll->SetScrolled(0);
    GetNode().SetAnchoredPosition(HiddenPosition());
    SlideTo(shownAnchoredPosition_);
}

void SelectPuzzleView::OnHidden() {
    viewTween_.Stop();
    canvasGroup_->blocksTouches = false;
    ClearItems();
}

void SelectPuzzleView::CloseView() {
    canvasGroup_->blocksTouches = false;
    SlideTo(HiddenPosition()).OnComplete(*this, [this] { GetNode().SetActive(false); });
}

Tween& SelectPuzzleView::SlideTo(Vec2 position) {
    viewTween_.Stop();
    viewTween_ = TweenAnchoredPosition(GetNode(), position, animationDuration);
    return viewTween_.SetEase(animationEase);
}

Vec2 SelectPuzzleView::HiddenPosition() const {
    return shownAnchoredPosition_ - Vec2(0, GetNode().Parent()->Size().y + GetNode().Size().y);
}

// The tiles

void SelectPuzzleView::RefreshItems() {
    ClearItems();
    for (const Node* entry : puzzlePiecesPanel->piecesParent->Children()) {
        PuzzlePiece* piece = entry->FindBelow<PuzzlePiece>();
        if (!piece) continue;
        // An entry whose pieces have all left the tray would make an empty tile.
        const std::vector<PuzzlePiece*> pieces = piece->GetClusterPieces();
        if (std::ranges::none_of(pieces, IsInTray)) continue;
        NextItem().InitializeFromPuzzlePieces(pieces, itemDisplaySize);
    }
    UpdateSendButton();
}

SelectPuzzleItem& SelectPuzzleView::NextItem() {
    if (shownCount_ == itemPool_.size()) {
        auto* item = itemParents->AddChild("SelectPuzzleItem", selectPuzzleItem).Get<SelectPuzzleItem>();
        item->OnSelectedChanged.Subscribe(*this, [this](SelectPuzzleItem&, bool) { UpdateSendButton(); });
        itemPool_.push_back(item);
    }
    SelectPuzzleItem& item = *itemPool_[shownCount_++];
    item.GetNode().SetActive(true);
    return item;
}

void SelectPuzzleView::ClearItems() {
    for (SelectPuzzleItem* item : std::span(itemPool_).first(std::exchange(shownCount_, 0))) {
        item->InitializeFromPuzzlePieces({});
        item->GetNode().SetActive(false);
    }
}

std::vector<PuzzlePiece*> SelectPuzzleView::SelectedPieces() const {
    std::vector<PuzzlePiece*> selected;
    for (const SelectPuzzleItem* item : std::span(itemPool_).first(shownCount_)) {
        if (!item->IsSelected()) continue;
        const auto inTray = std::ranges::find_if(item->SourcePieces(), IsInTray);
        if (inTray != item->SourcePieces().end()) selected.push_back(*inTray);
    }
    return selected;
}

void SelectPuzzleView::UpdateSendButton() {
    const int count = GetSelectedTrayPieceCount();
    sendText->SetText(fmt::format("{} ({})", Localize("Send"), count));
    sendBtn->SetInteractable(count > 0);
}

// Sending

void SelectPuzzleView::SendSelectedPiecesToBoard() {
    const std::vector<PuzzlePiece*> selected = SelectedPieces();
    if (selected.empty()) return UpdateSendButton();
    const Puzzle& puzzle = *puzzlePiecesPanel->puzzle;
    const std::vector<Vec2> positions = GetOrderedBoardPositions(
        static_cast<int>(selected.size()), puzzle.PuzzleBoardWorldRect(), puzzle.PuzzlePieceWorldSize());
    for (std::size_t i = 0; i < selected.size(); ++i) SendToOverlayPosition(*selected[i], positions[i]);
    puzzlePiecesPanel->RebuildPiecesLayout(/*resetScrollPosition=*/false);
    CloseView();
    ClearItems();
}

void SelectPuzzleView::SendToOverlayPosition(PuzzlePiece& piece, Vec2 targetCenter) {
    Node& entry = piece.MovingNode();
    StopTweens(entry);
    entry.SetParent(puzzlePiecesPanel->puzzle->GetNode());
    entry.SetWorldPosition(targetCenter).SetScale(piece.Cluster() ? piece.Cluster()->GetInPuzzleScale() : 1);
    if (piece.Cluster()) piece.Cluster()->DestroyWrapper();
    for (PuzzlePiece* member : piece.GetClusterPieces()) {
        member->SetState(PuzzlePieceState::Overlay);
        member->GetNode().SetActive(true).MoveToLast();
        member->puzzlePieceInteraction->SetTouchEnabled(true);
        member->puzzlePieceInteraction->SetPosOffsetEnable(false);
    }
}

}  // namespace mosaria
