/*
 * Draws puzzles and checks the result, partly by reading pixels back from screenshots and
 * textures, partly by reading the positions and scales of nodes. The fixture fills the board
 * without any touch and reduces a screenshot to its worst value, so a picture test needs only a
 * measure per pixel and a limit. Pictures and creation hooks are set before the table starts,
 * because the pieces are made then. The last test needs no table: it compares the frames before
 * and after a routine.
 */
#include "platform/core/changes.h"
#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "puzzle_engine/generation/puzzle_mesh_data_job.h"
#include "puzzle_engine/rendering/cluster_shadows.h"
#include "puzzle_engine/rendering/mask_atlas.h"
#include "puzzle_engine/rendering/piece_animations.h"
#include "puzzle_engine/rendering/piece_tilt.h"
#include "puzzle_engine/rendering/puzzle_rehearsal.h"
#include "table_test.h"
#include "ui_framework/tween/transform_tweens.h"

namespace mosaria {
namespace {

class Rendering : public TableTest {
protected:
    /// Of the pixels well inside the board and above the tray.
    float Most(const Bitmap& shot, const std::function<float(Color, Vec2)>& measure) {
        // Zoom can push the board past its viewport, so only the visible part is measured. The
        // inset drops three pixels on each side, which keeps the blended rim out.
        const Rect board = puzzle.PuzzleBoardWorldRect().Intersection(puzzle.scrollRect->WorldRect());
        const Rect pixels = Screen::Current().ToScreen(board).Inset({3, 3});
        float most = 0;
        for (int y = static_cast<int>(pixels.Bottom()); y < pixels.Top(); ++y)
            for (int x = static_cast<int>(pixels.Left()); x < pixels.Right(); ++x)
                most = std::max(most, measure(shot.At(x, shot.size.y - 1 - y), Vec2(x, y) + 0.5f));
        return most;
    }

    void StartSolved(int pieceCount) {
        table.Start(pieceCount);
        for (PuzzlePiece* piece : puzzle.PuzzlePieces()) puzzle.PlaceSilently(*piece);
        tray.GetNode().SetActive(false);
    }
};

TEST_F(Rendering, NoBackgroundShowsBetweenPlacedPiecesAtAnyZoom) {
    table.picture = Texture::FromBitmap(Bitmap::Filled({64, 64}, Color::Black()));
    // Red minus green is 1 for the bare background and 0 for black or any grey, so light on the
    // edges of pieces does not count as a gap.
    table.background.SetColor(Color::Rgb(0xFF0000));
    for (const int pieceCount : {36, 400}) {
        StartSolved(pieceCount);
        for (const float factor : {1.0f, 1.7f, 3.0f}) {
            Hands(app.Host()).Zoom(factor);
            // A little gets through only at the points where four pieces meet.
            EXPECT_LT(Most(app->Screenshot(), [](Color pixel, Vec2) { return pixel.r - pixel.g; }), 0.15f)
                << pieceCount << " pieces at " << factor;
        }
    }
}

TEST_F(Rendering, APictureWithoutSmallerLevelsIsGivenThemAtTheStart) {
    table.picture = Texture::FromBitmap(Bitmap::Filled({64, 64}, Color::Black()));
    ASSERT_FALSE(table.picture->HasMipmaps());
    table.Start(36);
    EXPECT_TRUE(table.picture->HasMipmaps());
}

TEST_F(Rendering, ThePictureRunsOnUnbrokenFromPieceToPiece) {
    // Red counts the picture's columns in a short cycle; green and blue are constant and so show only the lighting.
    constexpr int kSide = 1200, kCycle = 32;
    Bitmap stripes = Bitmap::Filled({2 * kSide, kSide}, Color::Rgb(0x008000));
    // Red is 15 times the distance from the middle of the cycle: column 0 gives 240, column 16
    // gives 0, column 31 gives 225. The running index can stand for the column because a row of
    // 2400 is exactly 75 cycles, so each row starts at the same phase.
    for (std::size_t pixel = 0; pixel < stripes.pixels.size() / 4; ++pixel)
        stripes.pixels[4 * pixel] = static_cast<std::uint8_t>(15 * std::abs(static_cast<int>(pixel % kCycle) - 16));
    table.picture = Texture::FromBitmap(stripes);
    StartSolved(36);
    // The square board takes the middle half of the 2 by 1 picture, from column 600 on. The
    // formula below adds kSide / 2 for that.
    EXPECT_EQ(puzzle.PuzzleTextureRect(), (Rect{0.25f, 0, 0.5f, 1}));
    Hands(app.Host()).Zoom(3);

    const Rect board = Screen::Current().ToScreen(puzzle.PuzzleBoardWorldRect());
    const auto error = [&](Color pixel, Vec2 at) -> float {
        // Green was stored as 128 of 255, about 0.5, and blue as 0. Where either differs, lighting
        // has changed the pixel and its red no longer tells the column, so it counts as no error.
        if (std::abs(pixel.g - 0.5f) > 0.01f || pixel.b > 0.01f) return 0.0f;
        const float column = kSide / 2 + (at.x - board.x) / board.width * kSide - 0.5f;
        // Dividing by 15 undoes the encoding. Column 600 is 24 in its cycle, 8 from the middle,
        // and was stored as red 120, which comes back as 8.
        return std::abs(pixel.r * 255 / 15 - std::abs(std::fmod(column, kCycle) - 16));
    };
    EXPECT_LT(Most(app->Screenshot(), error), 0.6f) << "in pixels of the picture";
}

TEST_F(Rendering, AnAtlasOfSeveralTilesHoldsEachPieceWhereItsRectangleSays) {
    PuzzleMeshDataJob job(table.Cut(36).puzzleData, 64, 0.25f);
    job.Join();
    const Grid grid{6, 6};
    const MaskAtlas atlas(job, MaskMaterialHelper(grid, 60, {256, 256}), 2.5f);
    // A side of 256 pixels has room for four cells of 60, so the six columns split into four and
    // two. Column 5 falls in the narrow tile of 2 by 4 cells.
    EXPECT_EQ(atlas.MaterialsOf({5, 0}).loose->GetTexture("_MaskTex")->Size(), Vec2i(120, 240));
    for (int index = 0; index < grid.Count(); ++index) {
        const Texture& mask = *atlas.MaterialsOf(grid.CellAt(index)).loose->GetTexture("_MaskTex");
        const Bitmap pixels = ReadBack(mask, mask.Size());
        const auto at = [&](Vec2 uv) { return pixels.At(uv.x * pixels.size.x, (1 - uv.y) * pixels.size.y).r; };
        const Rect rect = atlas.MaskRectOf(grid.CellAt(index), job.Pieces()[index].maskRect);
        EXPECT_EQ(at(rect.Center()), 1) << index;
        EXPECT_EQ(at({rect.Right() + 0.01f, rect.Top() - 0.01f}), 0) << index;
    }
}

TEST_F(Rendering, ARippleReachesNearPiecesFirstAndAResetRewindsThem) {
    puzzle.OnPuzzlePieceCreated.Subscribe(*this, [](PuzzlePiece& piece) {
        auto& swell = piece.rotationParent->Add<ScaleTween>();
        swell.to = Vec2(2);
        piece.GetNode().Add<PuzzlePieceAnimation>().animations = {&swell};
    });
    StartSolved(36);
    Spawn(*this, CirclePiecesAnimationRoutine(puzzle, puzzle.CellPosition({0, 0}), puzzle.PuzzlePieces(),
                                              PuzzlePieceAnimationType::SnappedToBoardAnimation, 3.5f, 10));
    const auto swelling = [&](int column) { return Piece(column, 0).rotationParent->Scale().x; };
    app->Wait(0.2);
    EXPECT_GT(swelling(1), swelling(3));
    app->Wait(1);
    // The reach of 3.5 ends between column 3, which swells fully to 2, and column 4, which stays
    // at 1.
    EXPECT_EQ(std::pair(swelling(3), swelling(4)), std::pair(2.0f, 1.0f));
    Piece(3, 0).ResetToDefault();
    EXPECT_EQ(swelling(3), 1);
}

TEST_F(Rendering, ATiltedPieceCastsAShadowUntilItSnaps) {
    table.Start(36);
    Node& node = Lay({0, 0}, {0, 0}).GetNode();
    auto& tilt = node.Add<PuzzlePieceDragTilt>();
    node.Add<PuzzlePieceShadow>();
    tilt.SetTilt({0, 45});
    app->Step();
    EXPECT_TRUE(IsNear(node.FindChild("Shadow")->AnchoredPosition(), {10 / 3.0f, 0}));
    puzzle.CheckPuzzlePiece(Piece(0, 0));
    EXPECT_EQ(node.FindChild("Shadow"), nullptr);
    EXPECT_FALSE(tilt.IsEnabled());
    puzzle.Clear();
    EXPECT_TRUE(tilt.IsEnabled());
}

TEST_F(Rendering, AClusterShadowGrowsWithItsClusterAndGoesWithIt) {
    auto& shadows = table.area.controls.Add<ClustersShadowEffectHandler>();
    shadows.shadowPrefab = [](Node& node) { node.Add<DefaultClusterShadowEffect>(); };
    puzzle.OnClusterRemoved.Subscribe(shadows, &ClustersShadowEffectHandler::OnClusterRemoved);
    table.Start(36);
    Lay({2, 2}, {0.5f, 0});
    puzzle.CheckPuzzlePiece(Lay({3, 2}, {0.5f, 0}));
    for (const int column : {2, 3}) shadows.OnPieceJoinedCluster(Piece(column, 2));

    const BaseClusterShadowEffect& shadow = *shadows.ShadowOf(*Piece(2, 2).Cluster());
    // Two cells in 40 by 20 pixels make 20 per cell, so (10, 10) and (30, 10) are the centres of
    // the two pieces.
    const Bitmap drawn = ReadBack(*shadow.GetNode().Get<RawImage>()->GetTexture(), {40, 20});
    EXPECT_GE(shadow.Bounds().width, 2);
    EXPECT_EQ(std::pair(drawn.At(10, 10).r, drawn.At(30, 10).r), std::pair(1.0f, 1.0f));
    puzzle.Clear();
    EXPECT_EQ(table.area.controls.ChildCount(), 0);
}

TEST(PuzzleRehearsal, NothingOfItShowsOrStaysBehind) {
    TestApp app({.checksDrawing = true});
    Node& canvas = app.AddCanvas([](Node& root) { root.AddChild("Page").Fill().Add<Image>(Color::Rgb(0x3F8560)); });
    app->Step();
    const Bitmap before = Renderer::Current().ReadFrame();

    const RoutineHandle rehearsal = Spawn(canvas, RehearsePuzzleDrawing(canvas));
    // The limit keeps a routine that never ends from hanging the test. The one child allowed after
    // each frame is the page itself.
    for (int frame = 0; frame < 60 && rehearsal.IsRunning(); ++frame) {
        app->Step();
        ASSERT_EQ(canvas.ChildCount(), 1) << "after frame " << frame;
    }
    EXPECT_FALSE(rehearsal.IsRunning());
    // Equal pixels alone would not reveal something that goes on changing unseen, so three idle
    // frames must leave the counter alone too.
    const std::uint64_t changes = ChangeCount();
    app->Step(3);
    EXPECT_EQ(ChangeCount(), changes) << "something goes on changing";
    EXPECT_EQ(Renderer::Current().ReadFrame().pixels, before.pixels);
}

}  // namespace
}  // namespace mosaria
