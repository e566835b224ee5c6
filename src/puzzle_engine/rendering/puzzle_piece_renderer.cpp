/*
 * Sets up the image of one piece: texture window, mask rectangle, anchors, size and material. The
 * boxes are stored unpadded and padded only on their way to the mesh effect and the anchors, so
 * copying from another renderer does not pad them twice. OnCreated must run before a piece is
 * configured, since it provides the image and the mesh effect.
 */
#include "puzzle_engine/rendering/puzzle_piece_renderer.h"

namespace mosaria {

void PuzzlePieceRenderer::OnCreated() {
    if (!target) target = &GetNode().AddChild("PieceImage").Fill().Add<RawImage>();
    meshEffect_ = &TargetNode().GetOrAdd<PuzzlePieceMeshEffect>();
    meshEffect_->renderer = this;
}

void PuzzlePieceRenderer::ConfigureTexture(TexturePtr puzzleTexture, Rect textureRect, Rect maskRect) {
    target->SetTexture(std::move(puzzleTexture));
    target->SetUvRect(textureRect);
    maskRect_ = maskRect;
    ReConfigureTexture(maskRect);
}

void PuzzlePieceRenderer::ReConfigureTexture(Rect maskRect) {
    meshEffect_->SetMaskRect(Padded(maskRect));
}

void PuzzlePieceRenderer::UpdatePivotPoint(Vec2 min, Vec2 max) {
    bounds_ = Rect::FromCorners(min, max);
    // At the default padding a box 0.5 wide becomes 0.505 wide.
    const Rect padded = Padded(bounds_);
    TargetNode().SetAnchors(padded.Min(), padded.Max()).SetOffsets({0, 0}, {0, 0});
}

void PuzzlePieceRenderer::SetSize(float size) {
    GetNode().SetSize(Vec2(size));
}

void PuzzlePieceRenderer::SetMaterial(MaterialPtr material) {
    originalSharedMaterial_ = material;
    target->SetMaterial(std::move(material));
}

void PuzzlePieceRenderer::ReplaceOriginalMaterial(MaterialPtr material) {
    // The comparison needs the old original, so it comes before the overwrite; a different
    // material on the image belongs to an effect and stays.
    if (target->GetMaterial() == originalSharedMaterial_) target->SetMaterial(material);
    originalSharedMaterial_ = std::move(material);
}

void PuzzlePieceRenderer::CopyLookOf(const PuzzlePieceRenderer& source) {
    SetMaterial(source.GetOriginalMaterial());
    ConfigureTexture(source.target->GetTexture(), source.target->UvRect(), source.maskRect_);
    UpdatePivotPoint(source.bounds_.Min(), source.bounds_.Max());
    SetSize(source.GetNode().Size().x);
    copiedLook_ = source.Look();
}

}  // namespace mosaria
