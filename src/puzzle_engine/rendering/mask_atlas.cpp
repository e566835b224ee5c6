#include "puzzle_engine/rendering/mask_atlas.h"

#include "model/puzzle_constants.h"
#include "platform/render/offscreen.h"
#include "puzzle_engine/generation/puzzle_mesh_data_job.h"
#include "puzzle_engine/rendering/outline_bands.h"

namespace mosaria {
namespace {

using Settings::PuzzleSettings::BlurMaskSize;

/// A cell with its margins, in mask space.
constexpr float kSlot = 1 + 2 * Settings::PuzzleSettings::PuzzlePiecePaddingSize;
constexpr int kRowsPerBlur = 2;
/// Pixels of a slot in the shadow map, and its blur as a share of a slot.
constexpr int kShadowResolution = 42;
constexpr float kShadowBlur = 0.03f;
constexpr Color kNoSlope{0.5f, 0.5f, 0, 1};

/// The device keeps the textures of its last drawing alive. If those are the previous puzzle's, two atlases would be in
/// memory at once, so something that needs none is drawn first.
void LetGoOfPreviousAtlas() {
    Mesh dot;
    dot.AddQuad(Rect::Unit(), Rect::Unit(), Color::White());
    DrawToTarget(*Texture::Target({1, 1}, PixelFormat::R8), dot, Rect::Unit());
}

/// Draws the textures of one tile. Blur and bevel change only what lies close to an outline, so they are drawn on
/// bands along the outlines: a small share of some forty million pixels.
class TilePainter {
public:
    TilePainter(const OutlineBands& bands, Rect slots, Vec2i pixels, float bevelShare)
        : bands_(bands),
          slots_(slots.Size()),
          view_(Rect::FromCorners(slots.Min() * kSlot, slots.Max() * kSlot)),
          pixels_(pixels),
          bevelShare_(bevelShare) {}

    PieceMaterials Paint(const Mesh& outlines) const {
        const TexturePtr mask = Texture::Target(pixels_, PixelFormat::R8);
        ClearTarget(*mask);
        DrawToTarget(*mask, outlines, view_);
        if (BlurMaskSize > 0) Blur(*mask);
        // The atlas is many times finer than the screen; without the smaller levels every edge would shimmer.
        mask->GenerateMipmaps();

        auto material = std::make_shared<Material>(FindShader("Mosaria/Default"));
        material->name = "PuzzlePiece";
        material->SetTexture("_MaskTex", mask);
        material->SetTexture("_EffectTex", EffectMap(mask));
        material->SetFloat("_EffectSize", EffectSize());
        material->SetFloat("_FlashAmount", 0);
        material->SetTexture("_ShadowTex", ShadowMap(*mask));
        material->SetVector("_CellSize", {1.0f / view_.Size(), 0, 0});

        auto placed = std::make_shared<Material>(*material);
        placed->SetShader(FindShader("Mosaria/Placed"));
        return {std::move(material), std::move(placed)};
    }

private:
    float EffectSize() const { return bevelShare_ / slots_.x; }

    /// Goes there and back a few rows at a time, so that the temporary texture stays small.
    void Blur(Texture& mask) const {
        const Material blur = BlurMaterial(BlurMaskSize);
        const int rows = static_cast<int>(slots_.y);
        const TexturePtr blurred = Texture::Target({pixels_.x, pixels_.y / rows * kRowsPerBlur}, PixelFormat::R8);
        for (int row = 0; row < rows; row += kRowsPerBlur) {
            const Rect strip{view_.x, view_.y + row * kSlot, view_.width, kRowsPerBlur * kSlot};
            // Wider on the way there, so that the way back reads only what has been written.
            const float reach = BlurMaskSize * kSlot;
            DrawToTarget(*blurred, bands_.ToMesh(2 * reach, strip, view_), strip, &blur, &mask);
            DrawToTarget(mask, bands_.ToMesh(reach, strip, strip), view_, nullptr, blurred.get());
        }
    }

    TexturePtr EffectMap(const TexturePtr& mask) const {
        TexturePtr map = Texture::Target(glm::max(pixels_ / 2, 1), PixelFormat::RG8);
        Material effect(FindShader("Mosaria/Effect"));
        effect.SetTexture("_MaskTex", mask);
        effect.SetFloat("_EffectSize", EffectSize());
        ClearTarget(*map, kNoSlope);
        DrawToTarget(*map, bands_.ToMesh(bevelShare_ * kSlot, view_, view_), view_, &effect);
        map->GenerateMipmaps();
        return map;
    }

    TexturePtr ShadowMap(const Texture& mask) const {
        TexturePtr map = Texture::Target(Vec2i(slots_) * kShadowResolution, PixelFormat::R8);
        const Material blur = BlurMaterial(kShadowBlur);
        CopyToTarget(*map, mask, &blur);
        return map;
    }

    /// `share` is the radius, in slots.
    Material BlurMaterial(float share) const {
        Material blur(FindShader("Mosaria/Blur"));
        blur.SetFloat("_BlurX", share / slots_.x);
        blur.SetFloat("_BlurY", share / slots_.y);
        return blur;
    }

    const OutlineBands& bands_;
    Vec2 slots_;
    Rect view_;
    Vec2i pixels_;
    float bevelShare_;
};

}  // namespace

MaskMaterialHelper::MaskMaterialHelper(Grid puzzleGrid, int resolution, Vec2i maxTileSize)
    : grid(puzzleGrid),
      maxPiecesPerTexture(maxTileSize / resolution),
      maxTextures((grid.Size() + maxPiecesPerTexture - 1) / maxPiecesPerTexture),
      totalTextureSize(grid.Size() * resolution) {}

int MaskMaterialHelper::TileOf(Vec2i cell) const {
    return Grid{maxTextures.x, maxTextures.y}.IndexOf(cell / maxPiecesPerTexture);
}

Rect MaskMaterialHelper::SlotsOf(int tile) const {
    const Vec2i first = Grid{maxTextures.x, maxTextures.y}.CellAt(tile) * maxPiecesPerTexture;
    return Rect::FromCorners(first, glm::min(first + maxPiecesPerTexture, grid.Size()));
}

Rect MaskMaterialHelper::ToTile(const Rect& maskRect, int tile) const {
    const Rect slots = SlotsOf(tile);
    const auto convert = [&](Vec2 point) { return (point * Vec2(grid.Size()) - slots.Min()) / slots.Size(); };
    return Rect::FromCorners(convert(maskRect.Min()), convert(maskRect.Max()));
}

MaskAtlas::MaskAtlas(const PuzzleMeshDataJob& job, const MaskMaterialHelper& layout, float highlightEffectSize)
    : layout_(layout) {
    LetGoOfPreviousAtlas();
    const Mesh outlines = job.GetMesh();
    const OutlineBands bands(job.Pieces());
    const Vec2i resolution = layout.totalTextureSize / layout.grid.Size();
    for (int tile = 0; tile < layout.maxTextures.x * layout.maxTextures.y; ++tile) {
        const Rect slots = layout.SlotsOf(tile);
        const TilePainter painter(bands, slots, Vec2i(slots.Size()) * resolution, highlightEffectSize / 100);
        materials_.push_back(painter.Paint(outlines));
    }
}

}  // namespace mosaria
