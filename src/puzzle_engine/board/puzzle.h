#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/puzzle_snapshot.h"
#include "puzzle_engine/board/puzzle_piece.h"
#include "puzzle_engine/board/puzzle_piece_cluster.h"
#include "puzzle_engine/generation/grid.h"
#include "puzzle_engine/generation/puzzle_factory.h"

namespace mosaria {

class Button;
class MaskAtlas;
class PuzzleMeshDataJob;
class PuzzlePiecesPanel;
struct PieceGeometry;

/// The board: it turns a layout into pieces and owns them and their clusters. One board serves every puzzle. Its node
/// is as large as the picture; placed and loose pieces are its children, the loose ones drawn last.
class Puzzle : public Component {
public:
    Puzzle();
    ~Puzzle() override;

    // Filled by the layout.

    Template puzzlePiecePrefab;
    /// The frame and the picture of a finished puzzle. Each start makes the one transparent and hides the other.
    Image* imgPuzzleFrame = nullptr;
    RawImage* imgPuzzleFinal = nullptr;
    /// Everything above the tray, and the part of that in which the board is centred.
    Node* scrollRect = nullptr;
    Node* puzzleCenterPoint = nullptr;
    /// Where loose pieces may lie; it zooms with the board.
    Node* puzzlePieceContainer = nullptr;
    PuzzlePiecesPanel* puzzlePiecesPanel = nullptr;
    /// How far the tray's button reaches into a bottom corner of that area; the fitted board keeps clear of it.
    float trayButtonReach = 0;
    /// Holds the two buttons. Each has a Group to be faded by, and starts inactive.
    Node* saveShareContent = nullptr;
    Button* savePicBtn = nullptr;
    Button* sharePicBtn = nullptr;
    bool debugInitTime = true;
    /// Every piece starts over its cell.
    bool startAssembled = false;

    // Set before a start.

    bool PiecesRotationEnabled = false;
    /// A piece goes into its cell even when it is no border piece and touches no placed one.
    bool FreeSnapEnabled = false;
    bool ShuffleOnInitialized = true;
    /// How many pieces the modes FinalTouch and PieceHunter leave out.
    int missingPieces = 0;

    /// At every start, and when the screen has changed.
    Event<> OnPuzzleSizeUpdated;
    /// Once in the life of each pooled piece, before any save is applied to it.
    Event<PuzzlePiece&> OnPuzzlePieceCreated;
    /// The puzzle is ready; true if the board has had one before.
    Event<bool> OnPuzzleInitialized;
    /// Before its pieces leave it.
    Event<PuzzlePieceCluster&> OnClusterRemoved;
    Event<> OnPuzzleClearedValues;
    /// After every board snap, with IsAllCornerFinished.
    Event<bool> OnPuzzleAllConerFill;
    /// After every drop that snapped.
    Event<> OnPuzzleSnap;

    // Starting and ending

    /// Clears the puzzle that is on it or being started, and starts another; OnPuzzleInitialized follows some frames
    /// later. Without a save, the current game type sets the pieces up. The picture item may be null.
    void Initialize(PictureItemPtr pictureItemViewData, const PuzzleDataPackage& package,
                    std::optional<SavedGameData> savedGameData, float puzzlePieceSize);
    void Clear();
    /// A puzzle is ready on it, once the handlers of OnPuzzleInitialized have run. Between a start and that moment
    /// there is a layout, but there are no pieces.
    bool IsActive() const { return isActive_; }
    /// For SaveGameService. While the puzzle is being started, the pieces are those of the save being restored.
    PuzzleSnapshot Snapshot() const;

    // The puzzle

    /// Null before the first start.
    const PuzzleData* GetPuzzleData() const { return puzzleData_.get(); }
    const Grid& GetGrid() const { return grid_; }
    int GetPiecesCount() const { return grid_.Count(); }
    const TexturePtr& PuzzleTexture() const { return puzzleTexture_; }
    /// The part of the picture that is cut into pieces.
    const Rect& PuzzleTextureRect() const { return puzzleTextureRect_; }
    /// The save that this puzzle was started from, less the records that could not be used; null for a fresh one.
    const SavedGameData* GetSavedGameData() const { return savedGameData_ ? &*savedGameData_ : nullptr; }

    /// Milliseconds since the start, and the same with the time that the save brought along.
    std::int64_t GetCurGameTime() const;
    std::int64_t GetTotalGameTime() const { return GetCurGameTime() + historyUsedTime_; }
    int GetUsedAutoSnapCount() const { return curUsedAutoSnapCount_; }
    int GetRestFreeSnapCount() const { return kFreeSnaps - curUsedAutoSnapCount_; }
    bool HasFreeSnap() const { return GetRestFreeSnapCount() > 0; }

    // Pieces and clusters

    /// In shuffled order.
    const std::vector<PuzzlePiece*>& PuzzlePieces() const { return puzzlePieces_; }
    /// Null outside the grid.
    PuzzlePiece* PieceAt(Vec2i cell) const;
    /// How many are in the state Board.
    int PlacedCount() const;
    bool PieceOnEdge(const PuzzlePiece& piece) const { return grid_.IsBorder(piece.Cell()); }
    /// The placed pieces across its four sides.
    std::vector<PuzzlePiece*> GetNeighborsOnBoard(const PuzzlePiece& piece) const;
    /// The loose single pieces, and the loose clusters.
    std::vector<PuzzlePiece*> GetNoConnectPiecesOnBorad() const;
    std::vector<PuzzlePieceCluster*> GetNoConnectClustersOnBoard() const;

    /// "Corner" means the whole border in these four.
    bool IsAllCornerPiecesOnBoard() const;
    bool IsAllCornerFinished() const { return IsAllCornerPiecesOnBoard(); }
    bool IsAnySideAllCornerPiecesOnBoard() const;
    /// False hides the loose inner pieces, unless they are joined to a border piece.
    void ShowAllNonCornerPiecesOnBoard(bool isShow);

    const std::vector<std::unique_ptr<PuzzlePieceCluster>>& Clusters() const { return clusters_; }
    /// The place of the piece's cluster in that list, or kNoCluster.
    int ClusterIdOf(const PuzzlePiece& piece) const;
    PuzzlePieceCluster& CreateCluster();
    /// Dissolves and frees it.
    void ClearCluster(PuzzlePieceCluster& cluster);

    /// Tests a piece that has been put down on the board, and returns whether it went into its cell or joined a
    /// neighbour. Only an upright piece does either.
    bool CheckPuzzlePiece(PuzzlePiece& piece);
    void TriggerSnapEffect(PuzzlePiece& snappedPiece, bool isBoardSnap);
    /// Places a piece at once and in silence, as a save or a game mode does.
    void PlaceSilently(PuzzlePiece& piece);

    // Geometry in the board's own units, with the origin at its centre

    float PuzzlePieceRectSize() const { return puzzlePieceRectSize_; }
    Vec2 CellPosition(Vec2i cell) const;
    /// Wherever the piece is in the tree.
    Vec2 PositionOnBoard(const PuzzlePiece& piece) const;
    /// What loose pieces are kept within.
    Rect PlayArea() const;
    /// The place among the board's children at which placed pieces are drawn.
    int PlacedDrawingIndex() const { return imgPuzzleFinal->GetNode().SiblingIndex(); }

    // Geometry in the world, at the present zoom

    Rect PuzzleBoardWorldRect() const { return GetNode().WorldRect(); }
    float PuzzlePieceWorldSize() const { return puzzlePieceRectSize_ * GetNode().WorldScale().x; }
    Vec2 HalfPuzzlePieceWorldSize() const { return Vec2(PuzzlePieceWorldSize() / 2); }
    Vec2 GetPiecesPositionByIndexPos(int indexX, int indexY) const;

    // The finished picture

    /// Gives the save and share buttons their own size on screen, and brings them in front of the picture.
    void SetButtonsScale();
    void OnPicSaveClick();
    void OnPicShareClick();

protected:
    void OnCreated() override;

private:
    static constexpr int kFreeSnaps = 3;

    void FitView();
    void FollowScreen();
    void BringLoosePiecesInReach();
    Routine FinishStart();
    void GrowPool();
    void GeneratePuzzlePieces();
    void DressPiece(PuzzlePiece& piece, const PieceGeometry& geometry, const MaskAtlas& atlas);
    void TurnTrayPiecesAtRandom();
    void ReturnToPool(PuzzlePiece& piece);
    bool IsPlaced(Vec2i cell) const;
    int PlacedSideCount() const;
    std::string PictureId() const;

    std::shared_ptr<const PuzzleData> puzzleData_;
    Grid grid_;
    TexturePtr puzzleTexture_;
    Rect puzzleTextureRect_;
    float puzzlePieceRectSize_ = 0;
    PictureItemPtr curPictureItemViewData_;
    std::optional<SavedGameData> savedGameData_;
    std::int64_t curStartTime_ = 0;
    std::int64_t historyUsedTime_ = 0;
    int curUsedAutoSnapCount_ = 0;

    /// The pool. Its first pieces are those of the puzzle, in the order of their cells.
    std::vector<PuzzlePiece*> allPuzzlePieces_;
    std::size_t announcedPieces_ = 0;
    std::vector<PuzzlePiece*> puzzlePieces_;
    std::vector<std::unique_ptr<PuzzlePieceCluster>> clusters_;

    /// There only while a puzzle is being started.
    std::unique_ptr<PuzzleMeshDataJob> textureToPuzzleJob_;
    /// Owns the start routine and the flashes.
    Scope currentPuzzle_;
    bool isActive_ = false;
    bool initialized_ = false;
    float defaultCenterPointTop_ = 0;
};

}  // namespace mosaria
