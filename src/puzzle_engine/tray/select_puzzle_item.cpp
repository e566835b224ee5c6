/*
 * Draws the tiles of the selection view. SelectPuzzleItem keeps the distinct pieces that are in
 * the tray, scales their bounding box to the tile and places one pooled renderer for each. The
 * renderer copies the look of its piece and draws it with a material of its own.
 */
#include "puzzle_engine/tray/select_puzzle_item.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "puzzle_engine/board/puzzle_piece.h"

namespace mosaria {

void SelectPuzzlePieceRenderer::InitializeFromPuzzlePiece(const PuzzlePiece& source, float displaySize,
                                                          const MaterialPtr& materialOverride) {
    CopyLookOf(source);
    // The material and the size are set after CopyLookOf, so that they replace what it took from
    // the source.
    SetMaterial(CreateMaskablePreviewMaterial(materialOverride ? materialOverride : source.GetOriginalMaterial()));
    if (displaySize > 0) SetSize(displaySize);
}

MaterialPtr SelectPuzzlePieceRenderer::CreateMaskablePreviewMaterial(const MaterialPtr& sourceMaterial) {
    if (!sourceMaterial) return nullptr;
    // The shader is changed on a copy, so the source's material keeps its own. If the shader is
    // not found, the copy goes on with the source's shader.
    auto preview = std::make_shared<Material>(*sourceMaterial);
    if (ShaderPtr maskable = FindShader("Mosaria/DefaultMaskable")) preview->SetShader(std::move(maskable));
    preview->name += " (SelectMaskable)";
    return preview;
}

void SelectPuzzleItem::OnCreated() {
    room_ = pieceRoot->Size().x;
    clickBtn->OnClicked.Subscribe(*this, &SelectPuzzleItem::ToggleSelected);
}

void SelectPuzzleItem::InitializeFromPuzzlePieces(std::span<PuzzlePiece* const> sources, float displaySize,
                                                  const MaterialPtr& materialOverride) {
    for (SelectPuzzlePieceRenderer* renderer : rendererPool_) {
        // A spare tile would keep the atlas and the picture of a puzzle that is long gone.
        renderer->SetMaterial(nullptr);
        renderer->RenderTarget().SetTexture(nullptr);
        renderer->GetNode().SetActive(false);
    }
    sourcePieces_.clear();
    for (PuzzlePiece* piece : sources)
        if (piece->State() == PuzzlePieceState::Tray && std::ranges::count(sourcePieces_, piece) == 0)
            sourcePieces_.push_back(piece);
    // This comes before the return for an empty tile, so that one is unselected too. No event is
    // raised, as the player has chosen nothing.
    SetSelected(false, false);
    if (sourcePieces_.empty()) return;

    const Vec2i cell = sourcePieces_.front()->Cell();
    GetNode().SetName(IsCluster() ? fmt::format("SelectPuzzleClusterItem: {}", sourcePieces_.size())
                                  : fmt::format("SelectPuzzleItem: {}:{}", cell.x, cell.y));
    LayoutSourcePieces(displaySize, materialOverride);
}

void SelectPuzzleItem::LayoutSourcePieces(float displaySize, const MaterialPtr& materialOverride) {
    if (displaySize > 0) GetNode().SetSize(Vec2(displaySize));
    // Cells (2,1), (3,1), (4,1) and (4,2) span 3 by 2. In a room of 120 a cell is 120 / 3 = 40 and
    // pieceRoot becomes 120 by 80. The piece at (2,1) lies at (0.5 - 1.5, 0.5 - 1) * 40 = (-40,
    // -20) from the middle.
    Vec2i first = sourcePieces_.front()->Cell(), last = first;
    for (const PuzzlePiece* piece : sourcePieces_) {
        first = glm::min(first, piece->Cell());
        last = glm::max(last, piece->Cell());
    }
    const Vec2 span(last - first + 1);
    const float cellSize = (displaySize > 0 ? displaySize : room_) / std::max(span.x, span.y);
    pieceRoot->SetSize(span * cellSize);

    for (std::size_t index = 0; index < sourcePieces_.size(); ++index) {
        const PuzzlePiece& piece = *sourcePieces_[index];
        SelectPuzzlePieceRenderer& renderer = RendererAt(index);
        renderer.GetNode().SetAnchoredPosition((Vec2(piece.Cell() - first) + 0.5f - span / 2.0f) * cellSize);
        renderer.GetNode().SetActive(true);
        renderer.InitializeFromPuzzlePiece(piece, cellSize, materialOverride);
    }
}

// The pool grows by one at most, so indices have to be asked for in order from 0.
SelectPuzzlePieceRenderer& SelectPuzzleItem::RendererAt(std::size_t index) {
    if (index == rendererPool_.size())
        rendererPool_.push_back(&pieceRoot->AddChild("SelectPuzzlePieceRenderer").Add<SelectPuzzlePieceRenderer>());
    return *rendererPool_[index];
}

// The state and the marker are set before the event, so its handlers see the new selection. The
// event is raised even if the value is unchanged.
void SelectPuzzleItem::SetSelected(bool selected, bool notify) {
    isSelected_ = selected;
    selectObj->SetActive(selected);
    if (notify) OnSelectedChanged.Raise(*this, selected);
}

}  // namespace mosaria
