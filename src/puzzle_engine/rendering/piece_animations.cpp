/*
 * Plays the tweens attached to puzzle pieces, either on one piece or as a ripple over many. On
 * creation each component hooks into its piece's reset, which stops and rewinds its tweens; the
 * ripple routine looks up the components below each piece it reaches and starts those of the
 * requested type.
 */
#include "puzzle_engine/rendering/piece_animations.h"

#include "platform/core/clock.h"
#include "puzzle_engine/board/puzzle.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {

void PuzzlePieceAnimation::OnCreated() {
    GetNode().FindAbove<PuzzlePiece>()->OnPuzzlePieceReset.Subscribe(*this, [this](PuzzlePiece&) {
        for (TweenBase* animation : animations) {
            animation->StopTween(false);
            animation->Progress(0, PlaybackDirection::FORWARD);
        }
    });
}

void PuzzlePieceAnimation::PlayAnimations() {
    if (!IsEnabled()) return;
    for (TweenBase* animation : animations) animation->PlayForward(true);
}

Routine CirclePiecesAnimationRoutine(const Puzzle& puzzle, Vec2 atLocation, std::vector<PuzzlePiece*> toCheck,
                                     PuzzlePieceAnimationType type, float maxRadius, float speedMultiplier) {
    for (float radius = 0; radius < maxRadius;) {
        radius += FrameSeconds() * speedMultiplier;
        // A piece leaves the list as soon as the circle reaches it, so later frames of the same
        // ripple do not start its tweens again.
        std::erase_if(toCheck, [&](const PuzzlePiece* piece) {
            if (glm::distance(puzzle.PositionOnBoard(*piece), atLocation) > radius * puzzle.PuzzlePieceRectSize())
                return false;
            for (auto* animation : piece->GetNode().FindAllBelow<PuzzlePieceAnimation>())
                if (animation->pieceAnimationType == type) animation->PlayAnimations();
            return true;
        });
        co_await NextFrame();
    }
}

Routine ConerCirclePiecesAnimationRoutine(const Puzzle& puzzle, float speedMultiplier) {
    // With 8 rows and a multiplier of 4 this waits 4 seconds.
    co_await Seconds(2.0 * puzzle.GetGrid().rows / speedMultiplier);
}

}  // namespace mosaria
