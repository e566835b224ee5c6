/*
 * Merges the outlines of a cluster's pieces into one texture and shows it as a single shadow. The
 * handler makes a shadow when a cluster gets its first piece and passes on each piece that joins;
 * the shadow then draws its old texture and the new piece's mask into a larger one. bounds_
 * records which cells that texture covers, and OnClusterDrag relies on it to line the node up with
 * the cluster.
 */
#include "puzzle_engine/rendering/cluster_shadows.h"

#include "model/puzzle_constants.h"
#include "platform/render/offscreen.h"
#include "puzzle_engine/board/puzzle.h"

namespace mosaria {
namespace {

constexpr float kFadeSeconds = 0.15f;

// `view` is what the target covers and `place` where the quad goes, both in cells; `window` is the
// part of the source to read. Blending lets overlapping boxes add up instead of erasing each
// other.
void DrawSilhouette(Texture& target, const Rect& view, const Rect& place, const Texture& source, const Rect& window) {
    Mesh quad;
    quad.AddQuad(place, window, Color::White());
    const Material silhouette(FindShader("Mosaria/Silhouette"));
    DrawToTarget(target, quad, view, &silhouette, &source, Blend::Over);
}

}  // namespace

void BaseClusterShadowEffect::OnCreated() {
    image_ = &GetNode().GetOrAdd<RawImage>();
    image_->SetMaterial(std::make_shared<Material>(FindShader("Mosaria/Silhouette")));
    // Invisible until a colour is set, which FadeTo does for the default effect.
    image_->SetColor(Color::Clear());
}

void BaseClusterShadowEffect::AddShadowForPuzzlePiece(const PuzzlePiece& piece) {
    const Vec2 cell = piece.Cell();
    const Rect box = Rect::FromCorners(cell + piece.Bounds().Min(), cell + piece.Bounds().Max());
    const TexturePtr old = image_->GetTexture();
    // Without a texture bounds_ is empty, and a union with it could stretch the box towards the
    // grid's origin.
    const Rect grown = old ? bounds_.Union(box) : box;

    const Puzzle& puzzle = piece.GetPuzzle();
    const float resolution = Settings::PuzzleSettings::PuzzlePiecePixelResolution(puzzle.GetPiecesCount());
    // Two cells by one at 100 pixels per cell give 200 by 100. Beyond the largest side the texture
    // gets coarser but still covers the whole box.
    const Vec2i pixels = glm::min(Vec2i(glm::roundEven(grown.Size() * resolution)), Texture::MaxSide());
    const TexturePtr texture = Texture::Target(pixels, PixelFormat::R8);
    ClearTarget(*texture);
    if (old) DrawSilhouette(*texture, grown, bounds_, *old, Rect::Unit());
    DrawSilhouette(*texture, grown, box, *piece.GetOriginalMaterial()->GetTexture("_MaskTex"), piece.MaskRect());

    // Not earlier, since the old bounds were needed to place the old outline.
    bounds_ = grown;
    image_->SetTexture(texture);
    GetNode().SetSize(grown.Size() * puzzle.PuzzlePieceRectSize());
}

void BaseClusterShadowEffect::Clear() {
    image_->SetTexture(nullptr);
    bounds_ = {};
}

void DefaultClusterShadowEffect::OnClusterDrag(const PuzzlePiece& piece) {
    Node& node = GetNode();
    const PuzzlePieceCluster& cluster = *piece.Cluster();
    const Vec2 firstCell(cluster.Left()->IndexX(), cluster.Bottom()->IndexY());
    // Puts the pivot on the lower left corner of the cluster's cells, leaving out knobs: with
    // first cell 2, bounds from 1.8 and a width of 2.4, its x is 0.2 / 2.4, about 0.083. That
    // point is then laid on cluster.Min().
    node.SetPivot((firstCell - Bounds().Min()) / Bounds().Size());
    node.SetScale(piece.GetNode().WorldScale() / node.Parent()->WorldScale()).SetWorldPosition(cluster.Min());
    node.SetAnchoredPosition(node.AnchoredPosition() + shadowOffset);
    if (!std::exchange(isDragged_, true)) FadeTo(shadowColor.a);
}

void DefaultClusterShadowEffect::OnClusterDrop() {
    if (std::exchange(isDragged_, false)) FadeTo(0);
}

void DefaultClusterShadowEffect::FadeTo(float alpha) {
    fade_.Stop();
    // Starts from the present alpha, so a drop halfway through fading in does not flash.
    image_->SetColor(shadowColor.WithAlpha(image_->Alpha()));
    fade_ = TweenAlpha(*image_, alpha, kFadeSeconds);
}

void ClustersShadowEffectHandler::OnPieceJoinedCluster(const PuzzlePiece& piece) {
    Handle<BaseClusterShadowEffect>& shadow = shadows_[piece.Cluster()];
    if (!shadow) shadow = GetNode().AddChild("ClusterShadow", shadowPrefab).Get<BaseClusterShadowEffect>();
    shadow->AddShadowForPuzzlePiece(piece);
}

void ClustersShadowEffectHandler::OnClusterRemoved(const PuzzlePieceCluster& cluster) {
    if (BaseClusterShadowEffect* shadow = ShadowOf(cluster)) shadow->GetNode().Destroy();
    // The key is an address, so a later cluster at the same place must not find this entry.
    shadows_.erase(&cluster);
}

BaseClusterShadowEffect* ClustersShadowEffectHandler::ShadowOf(const PuzzlePieceCluster& cluster) const {
    const auto found = shadows_.find(&cluster);
    return found == shadows_.end() ? nullptr : found->second.Get();
}

}  // namespace mosaria
