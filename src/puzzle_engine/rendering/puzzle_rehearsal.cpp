#include "puzzle_engine/rendering/puzzle_rehearsal.h"

#include <array>

#include "model/puzzle_constants.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "puzzle_engine/generation/puzzle_factory.h"
#include "puzzle_engine/generation/puzzle_mesh_data_job.h"
#include "puzzle_engine/rendering/mask_atlas.h"
#include "puzzle_engine/rendering/puzzle_piece_renderer.h"
#include "puzzle_engine/tray/select_puzzle_item.h"

namespace mosaria {
namespace {

namespace Limits = Settings::PuzzleSettings;

constexpr Grid kGrid{2, 2};
/// The piece that is drawn.
constexpr Vec2i kCell{0, 0};
/// As wide as the board's; the width does not change the code.
constexpr float kBevelPercent = 2.5f;
/// Canvas units of a cell: large enough to be drawn, small enough to stay on any screen.
constexpr float kCellSize = 200;
/// The code differs with whether a picture's sides are powers of two, and both kinds are common.
constexpr Vec2i kPictureSizes[] = {{48, 48}, {32, 32}};
constexpr Color kPictureColor = Color::Rgb(0x808080);
/// The plain backgrounds of the themes, the first of which the tray shows, are tiny pictures shown much larger.
constexpr Vec2i kBackgroundSize{16, 16};

TexturePtr PlainPicture(Vec2i size, Color color) {
    return Texture::FromBitmap(Bitmap::Filled(size, color), {.mipmaps = true});
}

/// The driver takes up to a sixth of a second for each of these, which is why there is one a frame.
void DrawUnseen(Node& parent, const Template& build) {
    Node& root = parent.AddChild("PuzzleRehearsal").Fill();
    build(root);
    Renderer::Current().Rehearse(root);
    root.Destroy();
}

/// As on the board, within a clip.
void AddPiece(Node& root, const MaskAtlas& atlas, const PieceGeometry& geometry, MaterialPtr look, TexturePtr picture) {
    Node& board = root.AddChild("Board").SetSize(Vec2(kGrid.Size()) * kCellSize);
    board.Add<Clip>();
    auto& piece = board.AddChild("Piece").Add<PuzzlePieceRenderer>();
    piece.GetNode().SetLocalPosition((Vec2(kCell) + 0.5f - Vec2(kGrid.Size()) / 2.0f) * kCellSize);
    piece.SetMaterial(std::move(look));
    piece.ConfigureTexture(std::move(picture), geometry.textureRect, atlas.MaskRectOf(kCell, geometry.maskRect));
    piece.UpdatePivotPoint(geometry.anchorMin, geometry.anchorMax);
    piece.SetSize(kCellSize);
}

}  // namespace

Routine RehearsePuzzleDrawing(Node& parent) {
    const auto layout = PuzzleFactory::FromEdgePresets(kGrid.rows, kGrid.columns, {}, 0, "", "", {});
    PuzzleMeshDataJob job(layout, Limits::PointsPerEdge, Limits::PuzzlePiecePaddingSize);
    do {
        co_await NextFrame();
    } while (!job.IsCompleted());
    job.Join();

    const MaskMaterialHelper tiles(kGrid, Limits::PuzzlePiecePixelResolution(kGrid.Count()),
                                   glm::min(Limits::MaxMaskTextureSize, Texture::MaxSide()));
    const MaskAtlas atlas(job, tiles, kBevelPercent);
    const PieceMaterials& materials = atlas.MaterialsOf(kCell);
    const std::array<MaterialPtr, 3> looks{materials.loose, materials.placed,
                                           SelectPuzzlePieceRenderer::CreateMaskablePreviewMaterial(materials.loose)};
    const PieceGeometry& geometry = job.Pieces()[kGrid.IndexOf(kCell)];

    co_await NextFrame();
    DrawUnseen(parent, [](Node& root) {
        root.AddChild("Background")
            .Fill()
            .Add<Image>(Sprite::FromTexture(PlainPicture(kBackgroundSize, Color::White())));
    });
    for (const Vec2i size : kPictureSizes) {
        const TexturePtr picture = PlainPicture(size, kPictureColor);
        for (const MaterialPtr& look : looks) {
            co_await NextFrame();
            DrawUnseen(parent, [&](Node& root) { AddPiece(root, atlas, geometry, look, picture); });
        }
    }
}

}  // namespace mosaria
