/*
 * Runs the board of one puzzle: it fits the board to the screen, answers where pieces stand, owns
 * the clusters, and passes snaps and button clicks on as events. Many answers rest on the state of
 * a piece, where Board means placed and Overlay means loose. A dropped piece goes through
 * CheckPuzzlePiece, which leaves the decision to the snapping code and then informs listeners. A
 * screen change goes through FollowScreen, which refits the view before it moves loose pieces,
 * since their allowed area depends on that fit.
 */
#include "puzzle_engine/board/puzzle.h"

#include <algorithm>

#include "model/game_type.h"
#include "platform/core/clock.h"
#include "platform/device/screen.h"
#include "platform/ui/button.h"
#include "puzzle_engine/board/saved_pieces.h"
#include "puzzle_engine/board/snap_rules.h"
#include "puzzle_engine/board/snapping.h"
#include "puzzle_engine/puzzle_hooks.h"
#include "puzzle_engine/rendering/snap_flash.h"
#include "puzzle_engine/tray/tray_slots.h"

namespace mosaria {
namespace {

// True for members of loose clusters as well; callers that want single pieces also check
// Cluster().
bool IsLoose(const PuzzlePiece* piece) {
    return piece->State() == PuzzlePieceState::Overlay;
}

/// How much of `area` a square board must leave at the bottom to stay clear of a button that reaches that far in from
/// a bottom corner. On a phone or a wide window the board does not get there anyway.
float RoomBelowBoard(Vec2 area, float reach) {
    // With a reach of 100, a square area leaves 100, one that is 150 taller than wide leaves 50,
    // and from a difference of 200 on nothing is left.
    return std::clamp(2 * reach - std::abs(area.y - area.x), 0.0f, reach);
}

}  // namespace

void Puzzle::OnCreated() {
    // Remembered before FitView overwrites the offset, so that each fit subtracts the cut-out from
    // the original value and repeated fits do not add up.
    defaultCenterPointTop_ = puzzleCenterPoint->OffsetMax().y;
    savePicBtn->OnClicked.Subscribe(*this, &Puzzle::OnPicSaveClick);
    sharePicBtn->OnClicked.Subscribe(*this, &Puzzle::OnPicShareClick);
    Screen::Current().OnChanged.Subscribe(*this, &Puzzle::FollowScreen);
}

void Puzzle::FitView() {
    const Screen& screen = Screen::Current();
    const float pixelsPerUnit = screen.PixelsPerWorldUnit() * scrollRect->WorldScale().y;
    // Converts the strip above the safe area from pixels to the view's units: 90 pixels at 3 per
    // unit give 30. A scale of zero counts as no cut-out, which avoids dividing by it.
    const float cutOut = pixelsPerUnit > 0 ? (screen.Size().y - screen.SafeArea().Top()) / pixelsPerUnit : 0;
    // Has to come before the board's margins, because the room below the board is worked out from
    // the view's new size.
    scrollRect->SetOffsets({scrollRect->OffsetMin().x, CurrentTrayHeights().topEdge}, scrollRect->OffsetMax());
    const float top = defaultCenterPointTop_ - cutOut;
    const float bottom = RoomBelowBoard(scrollRect->Size() + Vec2(0, top), trayButtonReach);
    puzzleCenterPoint->SetOffsets({0, bottom}, {0, top});
    OnPuzzleSizeUpdated.Raise();

    // Measured in the container's parent, because the container's position is set in that parent's
    // coordinates.
    const Rect area = puzzleCenterPoint->RectIn(*puzzlePieceContainer->Parent());
    puzzlePieceContainer->SetSize(area.Size()).SetLocalPosition(area.Center());
}

void Puzzle::FollowScreen() {
    if (!puzzleData_) return;
    FitView();
    BringLoosePiecesInReach();
    if (savePicBtn->IsShown()) SetButtonsScale();
}

/// A piece may have been left, on a screen of another shape, where there is now no room.
void Puzzle::BringLoosePiecesInReach() {
    const Rect area = PlayArea();
    const auto isInReach = [&](const PuzzlePiece* piece) { return area.Contains(PositionOnBoard(*piece)); };
    for (PuzzlePiece* piece : puzzlePieces_) {
        // Positions are only set on pieces that lie directly on the board's node; those with
        // another parent are left where they are.
        if (!IsLoose(piece) || piece->GetNode().Parent() != &GetNode() || isInReach(piece)) continue;
        const std::vector<PuzzlePiece*> members = piece->GetClusterPieces();
        // One member in reach is enough for the whole cluster. This also passes over the remaining
        // members once the cluster has been moved through its first one.
        if (std::ranges::any_of(members, isInReach)) continue;
        // Inset by half a piece, so that the piece itself and not just its centre ends up inside.
        const Rect centres = area.Inset(Vec2(puzzlePieceRectSize_ / 2));
        const Vec2 position = glm::clamp(PositionOnBoard(*piece), centres.Min(), centres.Max());
        for (PuzzlePiece* member : members) {
            member->FinishGlide();
            // Keeps the cluster's shape by offsetting each member by its distance in cells: with
            // pieces of 50, a member two columns to the right lands 100 further right.
            member->GetNode().SetLocalPosition(position + Vec2(member->Cell() - piece->Cell()) * puzzlePieceRectSize_);
        }
    }
}

PuzzleSnapshot Puzzle::Snapshot() const {
    PuzzleSnapshot snapshot{.totalCount = grid_.Count(), .picture = curPictureItemViewData_};
    if (!puzzleData_) return snapshot;
    SavedGameData& game = snapshot.game;
    game.puzzleId = puzzleData_->puzzleId;
    game.settingsId = puzzleData_->settingsId;
    game.pictureURL = puzzleData_->pictureURL;
    game.saveTime = GetTotalGameTime();
    game.autoSnapCount = curUsedAutoSnapCount_;
    // While the puzzle is not active, the pieces are not read; the data of the loaded save is
    // passed on instead, so that a snapshot taken then still carries the earlier progress.
    if (isActive_) {
        RecordPieces(*this, game);
    } else if (savedGameData_) {
        game.data = savedGameData_->data;
        game.trayData = savedGameData_->trayData;
    }
    return snapshot;
}

std::int64_t Puzzle::GetCurGameTime() const {
    return UnixMilliseconds() - curStartTime_;
}

PuzzlePiece* Puzzle::PieceAt(Vec2i cell) const {
    // Gives null for a cell outside the grid, so callers can step to neighbours without checking
    // bounds. The lookup relies on allPuzzlePieces_ being in the grid's index order.
    return !puzzlePieces_.empty() && grid_.Contains(cell) ? allPuzzlePieces_[grid_.IndexOf(cell)] : nullptr;
}

bool Puzzle::IsPlaced(Vec2i cell) const {
    const PuzzlePiece* piece = PieceAt(cell);
    return piece && piece->State() == PuzzlePieceState::Board;
}

int Puzzle::PlacedCount() const {
    return static_cast<int>(std::ranges::count(puzzlePieces_, PuzzlePieceState::Board, &PuzzlePiece::State));
}

std::vector<PuzzlePiece*> Puzzle::GetNeighborsOnBoard(const PuzzlePiece& piece) const {
    std::vector<PuzzlePiece*> neighbours;
    for (const Vec2i step : kEdgeDirections)
        if (IsPlaced(piece.Cell() + step)) neighbours.push_back(PieceAt(piece.Cell() + step));
    return neighbours;
}

std::vector<PuzzlePiece*> Puzzle::GetNoConnectPiecesOnBorad() const {
    std::vector<PuzzlePiece*> singles;
    for (PuzzlePiece* piece : puzzlePieces_)
        if (IsLoose(piece) && !piece->Cluster()) singles.push_back(piece);
    return singles;
}

std::vector<PuzzlePieceCluster*> Puzzle::GetNoConnectClustersOnBoard() const {
    std::vector<PuzzlePieceCluster*> loose;
    for (const auto& cluster : clusters_)
        if (cluster->State() == PuzzlePieceState::Overlay) loose.push_back(cluster.get());
    return loose;
}

int Puzzle::PlacedSideCount() const {
    // In an empty grid each walk below would start outside and count as a finished side.
    if (puzzlePieces_.empty()) return 0;
    // Walks from a corner for as long as the cells are filled; the side is complete if the walk
    // ends outside the grid and not at a gap. Two walks from the first cell and two from the last
    // cover the four sides.
    const auto isLinePlaced = [&](Vec2i cell, Vec2i step) {
        while (IsPlaced(cell)) cell += step;
        return !grid_.Contains(cell);
    };
    const Vec2i last = grid_.Size() - 1;
    return isLinePlaced({0, 0}, {1, 0}) + isLinePlaced({0, 0}, {0, 1}) + isLinePlaced(last, {-1, 0}) +
           isLinePlaced(last, {0, -1});
}

bool Puzzle::IsAllCornerPiecesOnBoard() const {
    // Asks for whole sides, not just for the pieces at their ends.
    return PlacedSideCount() == kEdgesPerCell;
}

bool Puzzle::IsAnySideAllCornerPiecesOnBoard() const {
    return PlacedSideCount() > 0;
}

void Puzzle::ShowAllNonCornerPiecesOnBoard(bool isShow) {
    for (PuzzlePiece* piece : puzzlePieces_)
        if (IsLoose(piece) && !piece->IsCorner())
            piece->GetNode().SetActive(isShow ||
                                       std::ranges::any_of(piece->GetClusterPieces(), &PuzzlePiece::IsCorner));
}

int Puzzle::ClusterIdOf(const PuzzlePiece& piece) const {
    if (!piece.Cluster()) return kNoCluster;
    const auto found = std::ranges::find(clusters_, piece.Cluster(), [](const auto& each) { return each.get(); });
    // The id is the position in the list, so removing a cluster lowers the ids of those after it.
    return static_cast<int>(found - clusters_.begin());
}

PuzzlePieceCluster& Puzzle::CreateCluster() {
    // Each cluster has its own allocation, so the reference outlives growth of the list and ends
    // with ClearCluster.
    return *clusters_.emplace_back(std::make_unique<PuzzlePieceCluster>(*this));
}

void Puzzle::ClearCluster(PuzzlePieceCluster& cluster) {
    // Listeners are told while the cluster still has its pieces. The erase below destroys it, so
    // the caller's reference must not be used afterwards.
    OnClusterRemoved.Raise(cluster);
    cluster.Disband();
    std::erase_if(clusters_, [&](const auto& each) { return each.get() == &cluster; });
}

bool Puzzle::CheckPuzzlePiece(PuzzlePiece& piece) {
    const SnapResult result = SnapDroppedPiece(piece);
    if (result == SnapResult::None) return false;
    // Only a snap to the board can change which border cells are filled; joining loose pieces
    // cannot.
    if (result == SnapResult::Board) OnPuzzleAllConerFill.Raise(IsAllCornerFinished());
    PuzzleHooks::Current().OnPieceSnep.Raise();
    OnPuzzleSnap.Raise();
    TriggerSnapEffect(piece, result == SnapResult::Board);
    return true;
}

void Puzzle::TriggerSnapEffect(PuzzlePiece& snappedPiece, bool isBoardSnap) {
    // Snaps made while the puzzle is not active get no flash.
    if (isActive_) Spawn(currentPuzzle_, FlashPieces(PiecesToFlash(snappedPiece, isBoardSnap)));
}

void Puzzle::PlaceSilently(PuzzlePiece& piece) {
    piece.SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false);
    piece.GetNode().SetSiblingIndex(PlacedDrawingIndex());
}

Vec2 Puzzle::CellPosition(Vec2i cell) const {
    // Adds half a cell to reach the centre: with pieces of 50 and a corner at (-100, -100), cell
    // (1, 0) lies at (-25, -75).
    return GetNode().LocalRect().Min() + (Vec2(cell) + 0.5f) * puzzlePieceRectSize_;
}

Vec2 Puzzle::PositionOnBoard(const PuzzlePiece& piece) const {
    const Node& node = piece.GetNode();
    // A piece under another parent has a local position in that parent's space, so it is converted
    // by way of world space.
    return node.Parent() == &GetNode() ? node.LocalPosition() : GetNode().ToLocal(node.WorldPosition());
}

Rect Puzzle::PlayArea() const {
    // In this mode loose pieces belong on the board itself; elsewhere they may use the whole
    // container around it.
    if (GameState::CurrentGameType() == GameType::PieceHunter) return GetNode().LocalRect();
    return puzzlePieceContainer->RectIn(GetNode());
}

Vec2 Puzzle::GetPiecesPositionByIndexPos(int indexX, int indexY) const {
    return GetNode().ToWorld(CellPosition({indexX, indexY}));
}

void Puzzle::SetButtonsScale() {
    // Cancels the scale of the board and its parent: at a combined scale of 2 the content gets
    // 0.5.
    saveShareContent->SetScale(1.0f / (GetNode().Scale() * GetNode().Parent()->Scale())).MoveToLast();
}

std::string Puzzle::PictureId() const {
    if (curPictureItemViewData_) return curPictureItemViewData_->PictureID();
    return puzzleData_ ? puzzleData_->puzzleId : "";
}

void Puzzle::OnPicSaveClick() {
    PuzzleHooks::Current().OnPicSave.Raise(puzzleTexture_, PictureId());
}

void Puzzle::OnPicShareClick() {
    PuzzleHooks::Current().OnPicShare.Raise(puzzleTexture_, PictureId());
}

}  // namespace mosaria
