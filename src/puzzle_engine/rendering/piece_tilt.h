#pragma once

#include "platform/scene/node.h"

// Effects that a piece template may carry. The game's own template carries none of them.

namespace mosaria {

class PuzzlePiece;
class PuzzlePieceRenderer;

/// Beside a PuzzlePiece: an effect for as long as the piece is single and unplaced. It is disabled when the piece
/// snaps, and back as it began when the piece is reset.
class SinglePieceEffect : public Component {
protected:
    void OnCreated() override;
    /// The piece has snapped or been reset.
    virtual void Settle() = 0;

    PuzzlePiece* piece_ = nullptr;
};

/// How far the piece leans, in degrees about the screen's x and y axes. It does no leaning of its own.
class PuzzlePieceDragTilt : public SinglePieceEffect {
public:
    float maxTiltAngle = 20;
    float tiltSpeed = 0.005f;

    Vec2 Tilt() const { return tilt_; }
    /// Limited to the largest angle; ignored while disabled.
    void SetTilt(Vec2 degrees);
    /// It grows with the screen.
    float MaxTiltSpeed() const;

protected:
    void OnCreated() override;
    void Settle() override { tilt_ = {0, 0}; }

private:
    Vec2 tilt_{0};
};

/// A hard shadow that comes out from under the piece, and darkens, as the piece leans.
class PuzzlePieceShadow : public SinglePieceEffect {
public:
    Color shadowColor = Color::Black();
    float shadowOffset = 10;
    /// The lean at which the shadow has its full colour and offset.
    float referenceMaxTiltAngle = 60;

protected:
    void OnFrame(float seconds) override;
    void Settle() override;

private:
    Handle<PuzzlePieceRenderer> shadow_;
};

}  // namespace mosaria
