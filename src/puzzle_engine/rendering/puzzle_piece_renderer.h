#pragma once

#include "platform/ui/image.h"
#include "puzzle_engine/rendering/puzzle_piece_mesh_effect.h"

namespace mosaria {

/// Shows one piece. Its node is the piece's cell; its image, which covers the outline's bounding box, shows a window of
/// the whole picture, and the material cuts that to shape.
class PuzzlePieceRenderer : public Component {
public:
    /// An image below this node whose parent is as large as this node. One is made when the layout gives none.
    RawImage* target = nullptr;
    /// The image and its mask are enlarged by this many percent, which keeps the soft edge whole.
    float padding = 1;

    RawImage& RenderTarget() const { return *target; }
    Node& TargetNode() const { return target->GetNode(); }
    PuzzlePieceMeshEffect& TargetMeshEffect() const { return *meshEffect_; }

    /// Both rectangles are the outline's bounding box: in the picture and in the material's mask.
    void ConfigureTexture(TexturePtr puzzleTexture, Rect textureRect, Rect maskRect);
    void ReConfigureTexture(Rect maskRect);
    /// As last given to ConfigureTexture.
    const Rect& MaskRect() const { return maskRect_; }
    /// The same box again, in cells from the node's bottom-left corner.
    void UpdatePivotPoint(Vec2 min, Vec2 max);
    const Rect& Bounds() const { return bounds_; }
    void SetSize(float size);

    virtual void SetMaterial(MaterialPtr material);
    /// As last given to SetMaterial, whatever an effect has put on the image since.
    const MaterialPtr& GetOriginalMaterial() const { return originalSharedMaterial_; }

    /// Becomes a picture of `source` as it looks now: material, window, mask, outline, size and shadow.
    void CopyLookOf(const PuzzlePieceRenderer& source);
    virtual PieceLook Look() const { return copiedLook_; }

    /// `rect` enlarged about its centre by the padding.
    Rect Padded(const Rect& rect) const { return rect.Inset(-rect.Size() * padding / 200.0f); }

protected:
    void OnCreated() override;
    /// SetMaterial, except that an effect keeps the image until it is over.
    void ReplaceOriginalMaterial(MaterialPtr material);

private:
    PuzzlePieceMeshEffect* meshEffect_ = nullptr;
    MaterialPtr originalSharedMaterial_;
    Rect maskRect_;
    Rect bounds_ = Rect::Unit();
    PieceLook copiedLook_;
};

}  // namespace mosaria
