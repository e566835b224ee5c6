#pragma once

#include <vector>

#include "platform/render/material.h"
#include "puzzle_engine/generation/grid.h"

namespace mosaria {

class PuzzleMeshDataJob;

/// How the slots of a grid (a slot is a cell with its margins) are shared out among the tiles of the atlas.
struct MaskMaterialHelper {
    /// `resolution` is the pixels of one slot.
    MaskMaterialHelper(Grid puzzleGrid, int resolution, Vec2i maxTileSize);

    Grid grid;
    Vec2i maxPiecesPerTexture;
    Vec2i maxTextures;
    Vec2i totalTextureSize;

    /// Tiles are numbered like cells.
    int TileOf(Vec2i cell) const;
    /// What a tile covers, counted in slots.
    Rect SlotsOf(int tile) const;
    /// From the coordinates of the whole atlas to those of one tile.
    Rect ToTile(const Rect& maskRect, int tile) const;
};

/// The materials of one tile. They hold its textures, which go when the last piece lets go of them.
struct PieceMaterials {
    MaterialPtr loose;
    /// Without side and shadow, which makes it much cheaper to draw.
    MaterialPtr placed;
};

/// The outlines of all pieces of one puzzle, drawn on the graphics device, and the materials that cut pieces by them.
class MaskAtlas {
public:
    /// `job` has been joined. `highlightEffectSize` is the width of the bevel, in percent of a slot.
    MaskAtlas(const PuzzleMeshDataJob& job, const MaskMaterialHelper& layout, float highlightEffectSize);

    const PieceMaterials& MaterialsOf(Vec2i cell) const { return materials_[layout_.TileOf(cell)]; }
    /// A rectangle of the job's, in the coordinates of those materials' mask.
    Rect MaskRectOf(Vec2i cell, const Rect& maskRect) const { return layout_.ToTile(maskRect, layout_.TileOf(cell)); }

private:
    MaskMaterialHelper layout_;
    std::vector<PieceMaterials> materials_;
};

}  // namespace mosaria
