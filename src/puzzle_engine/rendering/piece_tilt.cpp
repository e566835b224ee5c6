/*
 * Keeps a lean angle for a piece and draws a shadow from it. The tilt component stores clamped
 * degrees, and the shadow component reads them from the same node each frame. Both share a base
 * that settles them and switches them off when the piece snaps, and restores their first enabled
 * state on reset.
 */
#include "puzzle_engine/rendering/piece_tilt.h"

#include "platform/device/screen.h"
#include "puzzle_engine/board/puzzle_piece.h"

namespace mosaria {

void SinglePieceEffect::OnCreated() {
    piece_ = GetNode().Get<PuzzlePiece>();
    if (!piece_) return SetEnabled(false);
    const auto settle = [this](bool enabled) {
        Settle();
        SetEnabled(enabled);
    };
    const auto end = [settle](PuzzlePiece&, PuzzlePieceEventOrigin) { settle(false); };
    piece_->OnSnappedToPuzzleBoard.Subscribe(*this, end);
    piece_->OnSnappedToPuzzleCluster.Subscribe(*this, end);
    piece_->OnPuzzlePieceReset.Subscribe(*this, [settle, atFirst = IsEnabled()](PuzzlePiece&) { settle(atFirst); });
}

void PuzzlePieceDragTilt::OnCreated() {
    const auto* piece = GetNode().Get<PuzzlePiece>();
    // This must come before the base call, which captures the enabled state as the one to restore;
    // otherwise a reset would enable the tilt of a piece that has no interaction.
    if (!piece || !piece->puzzlePieceInteraction) SetEnabled(false);
    SinglePieceEffect::OnCreated();
}

void PuzzlePieceDragTilt::SetTilt(Vec2 degrees) {
    if (IsEnabled()) tilt_ = glm::clamp(degrees, -maxTiltAngle, maxTiltAngle);
}

float PuzzlePieceDragTilt::MaxTiltSpeed() const {
    const Vec2 screen = Screen::Current().Size();
    return tiltSpeed * std::max(screen.x, screen.y);
}

void PuzzlePieceShadow::OnFrame(float) {
    const auto* tilt = GetNode().Get<PuzzlePieceDragTilt>();
    if (!tilt || tilt->Tilt() == Vec2(0)) return Settle();
    if (!shadow_) {
        shadow_ = &GetNode().AddChild("Shadow").Add<PuzzlePieceRenderer>();
        shadow_->CopyLookOf(*piece_);
        shadow_->GetNode().MoveToFirst();
    }
    // Leaning about the y axis moves the shadow along x, and the other way round.
    const Vec2 lean = Vec2(tilt->Tilt().y, -tilt->Tilt().x) / referenceMaxTiltAngle;
    // With the default figures a tilt of (0, 15) gives a lean of (0.25, 0): the shadow shifts by
    // 2.5 along x and has a quarter of its alpha.
    shadow_->GetNode().SetAnchoredPosition(lean * shadowOffset).SetRotation(piece_->rotationParent->Rotation());
    shadow_->RenderTarget().SetColor(shadowColor.WithAlpha(shadowColor.a * Clamp01(glm::length(lean))));
}

void PuzzlePieceShadow::Settle() {
    if (shadow_) shadow_->GetNode().Destroy();
}

}  // namespace mosaria
