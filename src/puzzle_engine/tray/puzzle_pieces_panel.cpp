/*
 * Fills the tray and connects it to the board, the scroll view and the drag handling. OnCreated
 * subscribes to their events; Initialize then picks the pieces, chooses between the saved and a
 * fresh order, and appends them as children of piecesParent. After that the slots are measured,
 * the entries laid out and, in a first play, a demonstration is announced.
 */
#include "puzzle_engine/tray/puzzle_pieces_panel.h"

#include <algorithm>

#include "model/game_type.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/board/puzzle_panel.h"
#include "puzzle_engine/puzzle_hooks.h"
#include "puzzle_engine/tray/tray_order.h"
#include "services/settings/settings_game_manager.h"

namespace mosaria {
namespace {

constexpr float kViewportDelay = 0.4f;

}  // namespace

void PuzzlePiecesPanel::OnCreated() {
    puzzle->OnPuzzlePieceCreated.Subscribe(*this, [this](PuzzlePiece& piece) { drag_.Watch(piece); });
    puzzle->OnPuzzleClearedValues.Subscribe(*this, &PuzzlePiecesPanel::StopForNextPuzzle);
    puzzlePanel->OnScaleUpdate.Subscribe(*this, [this](float) { drag_.OnPuzzlePanelScaleUpdated(); });
    scorllRect->OnScrolled.Subscribe(*this, [this](float) { UpdateShowPieces(); });
    openSelectViewBtn->OnClicked.Subscribe(*this, &PuzzlePiecesPanel::OpenSelectPuzzleView);
    ResetPuzzlePiecesPanel();
}

// The lock that a glide sets is lifted in its completion step, so a glide stopped here may leave
// the tray locked. Initialize therefore starts by unlocking it.
void PuzzlePiecesPanel::StopForNextPuzzle() {
    drag_.Clear();
    tools_.StopHint();
    scrollTween_.Complete();
    listSequence_.Stop();
}

void PuzzlePiecesPanel::Initialize(std::span<PuzzlePiece* const> pieces) {
    SetLocked(false);
    std::vector<PuzzlePiece*> order(pieces.begin(), pieces.end());
    std::erase_if(order, [](const PuzzlePiece* piece) { return piece->State() != PuzzlePieceState::Tray; });

    const SavedGameData* save = puzzle->GetSavedGameData();
    // A save without tray data counts as a fresh game. Only a resumed one keeps clustered pieces,
    // which AppendEntry then puts in wrappers.
    const bool isResumed = save && !save->trayData.empty();
    currentSortConfigId_ = isResumed ? 0 : ChooseSortConfigId();
    if (!isResumed) std::erase_if(order, [](const PuzzlePiece* piece) { return piece->Cluster(); });
    order = isResumed ? SavedOrder(order, *save) : SortPiece(order);
    // A saved order is left as it is, since the test for a resumed game comes first and skips the
    // call that would change it.
    const bool demonstrates =
        !isResumed && PuzzleHooks::Current().needsFirstPlay() && BringFirstPlayPiecesForward(order);
    for (PuzzlePiece* piece : order) AppendEntry(*piece);

    GetNode().SetActive(GameState::CurrentGameType() != GameType::PieceHunter);
    scorllRect->SetNormalizedPosition(0);
    // This sets the slot measures from which the layout below takes its positions, so it has to
    // come first.
    ResetPuzzlePiecesPanel();
    UpdatePiecesLayout();
    // Until this runs, UpdateShowPieces returns at once and AnimateListReorder lays the entries
    // out without a glide.
    CallAfter(*this, kViewportDelay, [this] {
        isViewportKnown_ = true;
        UpdateShowPieces();
    });
    // The demonstration copies the world positions of its pieces, so it has to wait for the
    // layout.
    if (demonstrates) StartFirstPlayDemonstration();
}

void PuzzlePiecesPanel::AppendEntry(PuzzlePiece& piece) {
    // The wrapper has to exist before MovingNode is asked for, so that the whole cluster moves as
    // one entry.
    if (piece.Cluster()) piece.Cluster()->CreateClusterWrapper();
    piece.MovingNode().SetParent(*piecesParent, Node::Keep::Local);
    piece.MovingNode().SetScale(1);
}

// Works on inactive copies, so the real entries stay in the tray. Both arrays are indexed by
// column, and the puzzle needs pieces in the first two columns of row 0.
void PuzzlePiecesPanel::StartFirstPlayDemonstration() {
    FirstPlayDemonstration demonstration{.stepTrans = &GetNode(), .stepScales = puzzlePanel->GetNode().Scale()};
    for (const int column : {0, 1}) {
        const PuzzlePiece& source = *puzzle->PieceAt({column, 0});
        Node& copy = movingPiecesParent->AddChild("DemonstrationPiece").SetActive(false);
        copy.Add<PuzzlePieceRenderer>().CopyLookOf(source);
        copy.SetWorldPosition(source.GetNode().WorldPosition());
        demonstration.stepObjects[column] = &copy;
        demonstration.stepPositions[column] = puzzle->GetPiecesPositionByIndexPos(column, 0);
    }
    PuzzleHooks::Current().OnFirstPlayDemonstration.Raise(demonstration);
}

// Only the measures and heights change here. Entries keep their old positions until the next
// layout, for instance by RebuildPiecesLayout.
void PuzzlePiecesPanel::ResetPuzzlePiecesPanel() {
    slots_ = {.isDoubleRow = SettingsGameManager::Instance().IsDoubleRow(),
              .pieceSize = puzzle->PuzzlePieceRectSize(),
              .pieceGap = pieceGap,
              .rowGap = rowGap,
              .leftPadding = leftPadding,
              .topPadding = topPadding};
    const TrayHeights heights = CurrentTrayHeights();
    GetNode().SetHeight(heights.tray).SetAnchoredPosition({0, heights.topEdge});
    piecesParent->SetHeight(heights.content);
    barBg->GetNode().SetHeight(heights.bar);
}

void PuzzlePiecesPanel::ClearAllClustersWrapper() {
    for (const auto& cluster : puzzle->Clusters()) cluster->DestroyWrapper();
}

void PuzzlePiecesPanel::OpenSelectPuzzleView() {
    if (!HasMoveingPiece()) OnSelectViewRequested.Raise();
}

}  // namespace mosaria
