#pragma once

#include <span>
#include <vector>

#include "platform/core/event.h"
#include "puzzle_engine/rendering/puzzle_piece_renderer.h"

namespace mosaria {

class Button;
class PuzzlePiece;

/// A picture of one piece in a tile of the selection view. It takes no touches.
class SelectPuzzlePieceRenderer : public PuzzlePieceRenderer {
public:
    /// It keeps the source's size when `displaySize` is not above 0, and its material without an override.
    void InitializeFromPuzzlePiece(const PuzzlePiece& source, float displaySize, const MaterialPtr& materialOverride);
    /// A copy that draws with the shader for clipped lists; null for null.
    static MaterialPtr CreateMaskablePreviewMaterial(const MaterialPtr& sourceMaterial);
};

/// A tile of the selection view: one piece, or a cluster in its shape. A tap selects it or lets it go.
class SelectPuzzleItem : public Component {
public:
    /// Holds the pictures. The width that the layout gives it is the room for them.
    Node* pieceRoot = nullptr;
    /// Shown while it is selected.
    Node* selectObj = nullptr;
    Button* clickBtn = nullptr;

    Event<SelectPuzzleItem&, bool> OnSelectedChanged;

    /// Shows those of `sources` that are in the tray, unselected. A `displaySize` above 0 resizes the tile.
    void InitializeFromPuzzlePieces(std::span<PuzzlePiece* const> sources, float displaySize = -1,
                                    const MaterialPtr& materialOverride = nullptr);
    const std::vector<PuzzlePiece*>& SourcePieces() const { return sourcePieces_; }
    bool IsCluster() const { return sourcePieces_.size() > 1; }

    bool IsSelected() const { return isSelected_; }
    void SetSelected(bool selected, bool notify);
    void ToggleSelected() { SetSelected(!isSelected_, true); }

private:
    void OnCreated() override;
    void LayoutSourcePieces(float displaySize, const MaterialPtr& materialOverride);
    SelectPuzzlePieceRenderer& RendererAt(std::size_t index);

    std::vector<PuzzlePiece*> sourcePieces_;
    std::vector<SelectPuzzlePieceRenderer*> rendererPool_;
    /// Remembered, because a tall cluster leaves pieceRoot narrower.
    float room_ = 0;
    bool isSelected_ = false;
};

}  // namespace mosaria
