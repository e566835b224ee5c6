#pragma once

#include <vector>

#include "platform/scene/node.h"

// Effects that a piece template may carry. The game's own template carries none of them.

namespace mosaria {

class Puzzle;
class PuzzlePiece;
class TweenBase;

enum class PuzzlePieceAnimationType { SnappedToBoardAnimation, SnappedToClusterAnimation };

/// Beside a PuzzlePiece: tweens for one occasion, rewound when the piece is reset.
class PuzzlePieceAnimation : public Component {
public:
    PuzzlePieceAnimationType pieceAnimationType = PuzzlePieceAnimationType::SnappedToBoardAnimation;
    std::vector<TweenBase*> animations;

    /// Unless the component is disabled.
    void PlayAnimations();

protected:
    void OnCreated() override;
};

/// A ripple that spreads from a point of the board and plays the animations of each piece that it reaches. Its radius
/// is in cells and its speed in cells a second. Run it under an owner that ends with the puzzle.
Routine CirclePiecesAnimationRoutine(const Puzzle& puzzle, Vec2 atLocation, std::vector<PuzzlePiece*> toCheck,
                                     PuzzlePieceAnimationType type, float maxRadius, float speedMultiplier);

/// Lasts as long as a ripple takes to cross the board twice, and plays nothing.
Routine ConerCirclePiecesAnimationRoutine(const Puzzle& puzzle, float speedMultiplier);

}  // namespace mosaria
