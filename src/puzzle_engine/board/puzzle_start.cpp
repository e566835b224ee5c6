// How the board starts a puzzle and clears it away.

#include "model/puzzle_constants.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/stopwatch.h"
#include "puzzle_engine/board/game_mode_setups.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/board/saved_pieces.h"
#include "puzzle_engine/generation/puzzle_mesh_data_job.h"
#include "puzzle_engine/rendering/mask_atlas.h"

namespace mosaria {
namespace {

namespace Limits = Settings::PuzzleSettings;

}  // namespace

Puzzle::Puzzle() = default;

Puzzle::~Puzzle() = default;

// Does the quick part of a start at once and leaves the rest to FinishStart, which waits for the
// mesh job. A puzzle that is running or still being prepared is cleared first, even when the new
// package turns out to have no layout; the board then stays empty.
void Puzzle::Initialize(PictureItemPtr pictureItemViewData, const PuzzleDataPackage& package,
                        std::optional<SavedGameData> savedGameData, float puzzlePieceSize) {
    if (isActive_ || textureToPuzzleJob_) Clear();
    if (!package.puzzleData) return LogError("[Puzzle] There is no layout to start.");

    curPictureItemViewData_ = std::move(pictureItemViewData);
    puzzleData_ = package.puzzleData;
    grid_ = {puzzleData_->columns, puzzleData_->rows};
    puzzleTexture_ = package.puzzleTexture;
    puzzleTextureRect_ = puzzleTexture_ ? CoverCrop(puzzleTexture_->Size(), grid_.Size()) : Rect{};
    puzzlePieceRectSize_ = puzzlePieceSize;

    savedGameData_ = std::move(savedGameData);
    curStartTime_ = UnixMilliseconds();
    // Whatever a damaged save says, reckoning with these must not overflow.
    constexpr std::chrono::milliseconds kLongestPlay = std::chrono::years(100);
    // A negative time counts as 0, and so does a missing save.
    historyUsedTime_ = savedGameData_ ? std::clamp<std::int64_t>(savedGameData_->saveTime, 0, kLongestPlay.count()) : 0;
    curUsedAutoSnapCount_ = savedGameData_ ? std::max(savedGameData_->autoSnapCount, 0) : 0;

    GetNode().SetSize(Vec2(grid_.Size()) * puzzlePieceSize);
    imgPuzzleFrame->SetAlpha(0);
    imgPuzzleFinal->GetNode().SetActive(false);
    FitView();

    // The routine polls this job, so it has to exist before the routine is spawned.
    textureToPuzzleJob_ =
        std::make_unique<PuzzleMeshDataJob>(puzzleData_, Limits::PointsPerEdge, Limits::PuzzlePiecePaddingSize);
    Spawn(currentPuzzle_, FinishStart());
}

// Waits at least one frame, even for a job that is already done. After that the order matters:
// pieces must exist before a game mode or a save can arrange them, and the job's geometry is
// needed until they are dressed.
Routine Puzzle::FinishStart() {
    const Stopwatch stopwatch;
    do {
        co_await NextFrame();
    } while (!textureToPuzzleJob_->IsCompleted());
    textureToPuzzleJob_->Join();

    GeneratePuzzlePieces();
    if (!savedGameData_) SetUpGameMode(*this);
    // The counter runs on from puzzle to puzzle, so the event comes once for each pooled piece and
    // not once per start. If the first puzzle has 50 pieces and the next 80, the second start
    // announces only the 30 new ones.
    while (announcedPieces_ < allPuzzlePieces_.size())
        OnPuzzlePieceCreated.Raise(*allPuzzlePieces_[announcedPieces_++]);
    // Reorders only the board's list. The pool keeps its order, and the next start fills the list
    // from it again.
    if (ShuffleOnInitialized) GameRandom().Shuffle(puzzlePieces_);
    if (savedGameData_) {
        // Must come before the save is applied, which looks up pieces and clusters by the recorded
        // values.
        DropUnusableRecords(*savedGameData_, grid_);
        ApplySavedGameData(*this, *savedGameData_);
        BringLoosePiecesInReach();
    }
    // Comes after the save, because a piece's restored state and cluster decide whether it may be
    // turned.
    if (PiecesRotationEnabled) TurnTrayPiecesAtRandom();
    textureToPuzzleJob_.reset();

    // Passes on whether an earlier start had already finished: false the first time, true on later
    // ones. Listeners run before the board counts as active.
    OnPuzzleInitialized.Raise(initialized_);
    isActive_ = true;
    initialized_ = true;
    if (debugInitTime) LogInfo("Generated puzzle texture from data in {} ms", stopwatch.ElapsedMilliseconds());
}

// Adds only what is lacking. A smaller puzzle later uses the front of the pool and leaves the rest
// alone.
void Puzzle::GrowPool() {
    while (std::ssize(allPuzzlePieces_) < grid_.Count())
        allPuzzlePieces_.push_back(GetNode().AddChild("PuzzlePiece", puzzlePiecePrefab).Get<PuzzlePiece>());
}

// One index links a piece to its polygon and to its geometry from the job, so this runs while the
// list is still in the pool's order, before any shuffle.
void Puzzle::GeneratePuzzlePieces() {
    GrowPool();
    puzzlePieces_.assign(allPuzzlePieces_.begin(), allPuzzlePieces_.begin() + grid_.Count());

    // The picture is drawn at a fraction of its size until the player zooms in. Play pictures arrive with their smaller
    // levels, so only a picture from elsewhere needs them built here.
    if (puzzleTexture_ && !puzzleTexture_->HasMipmaps()) puzzleTexture_->GenerateMipmaps();
    // The side of a mask texture is held to the smaller of the two limits.
    const MaskMaterialHelper tiles(grid_, Limits::PuzzlePiecePixelResolution(grid_.Count()),
                                   glm::min(Limits::MaxMaskTextureSize, Texture::MaxSide()));
    const MaskAtlas atlas(*textureToPuzzleJob_, tiles, puzzlePieces_.front()->highlightEffectSize);
    for (int index = 0; index < grid_.Count(); ++index) {
        PuzzlePiece& piece = *puzzlePieces_[index];
        piece.SetPolygonData(*this, puzzleData_->polygons[index]);
        DressPiece(piece, textureToPuzzleJob_->Pieces()[index], atlas);
        // Moving each piece to the end in turn makes the sibling order follow the index, whatever
        // order an earlier puzzle left in the pool.
        piece.GetNode().SetActive(true).MoveToLast();
        if (startAssembled) piece.GetNode().SetLocalPosition(CellPosition(piece.Cell()));
    }
}

void Puzzle::DressPiece(PuzzlePiece& piece, const PieceGeometry& geometry, const MaskAtlas& atlas) {
    // Maps a share of the grid to a share of the picture, inside the crop. With a crop that starts
    // at x = 0.1 and is 0.8 wide, 0.25 becomes 0.1 + 0.25 * 0.8 = 0.3.
    const auto inPicture = [&](Vec2 inGrid) { return puzzleTextureRect_.Min() + inGrid * puzzleTextureRect_.Size(); };
    const Rect window = Rect::FromCorners(inPicture(geometry.textureRect.Min()), inPicture(geometry.textureRect.Max()));
    const PieceMaterials& materials = atlas.MaterialsOf(piece.Cell());
    piece.SetMaterials(materials.loose, materials.placed);
    piece.ConfigureTexture(puzzleTexture_, window, atlas.MaskRectOf(piece.Cell(), geometry.maskRect));
    piece.UpdatePivotPoint(geometry.anchorMin, geometry.anchorMax);
    piece.SetSize(puzzlePieceRectSize_);
}

void Puzzle::TurnTrayPiecesAtRandom() {
    for (PuzzlePiece* piece : puzzlePieces_) {
        // The player can turn only single pieces back.
        if (piece->State() != PuzzlePieceState::Tray || piece->Cluster()) continue;
        const auto direction = static_cast<PuzzlePieceDirection>(GameRandom().Range(0, 4));
        piece->RotateTo(direction, false, PuzzlePieceEventOrigin::SaveFile);
    }
}

// Also used on a start that has not finished, when there may be a job but no pieces or clusters
// yet; the loops then do nothing.
void Puzzle::Clear() {
    // A wrapper that went only with its cluster would take its pieces back out of the pool.
    for (const auto& cluster : clusters_) cluster->DestroyWrapper();
    // The list is emptied before the first piece is reset, so code that reads it meanwhile finds
    // no half-reset pieces.
    for (PuzzlePiece* piece : std::exchange(puzzlePieces_, {})) ReturnToPool(*piece);
    while (!clusters_.empty()) ClearCluster(*clusters_.front());
    // The routine polls the job, so it is let go before the job is freed.
    currentPuzzle_.Reset();
    textureToPuzzleJob_.reset();
    isActive_ = false;
    OnPuzzleClearedValues.Raise();
}

void Puzzle::ReturnToPool(PuzzlePiece& piece) {
    piece.ResetToDefault();
    // The atlas and the picture go with the last piece that shows them.
    piece.SetMaterials(nullptr, nullptr);
    piece.RenderTarget().SetTexture(nullptr);
    // A piece may come back from the tray or a cluster. It returns to the board's node, where
    // GeneratePuzzlePieces expects it, and its scale is then set to 1 so that nothing of the old
    // parent's scaling stays.
    piece.GetNode().SetParent(GetNode(), Node::Keep::Local);
    piece.GetNode().SetScale(1).SetActive(false);
}

}  // namespace mosaria
