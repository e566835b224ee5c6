#pragma once

#include "game_screen/play/milestones.h"

namespace mosaria {

class GamePanel;
class PuzzlePiece;

/// The game screen's answer to the player's moves: analytics, task progress, sounds, stars, vibration and praise.
/// Pieces that a save or a game mode puts in place get none of it.
class PieceReactions {
public:
    explicit PieceReactions(GamePanel& panel) : panel_(panel) {}

    /// Once for each piece of the pool.
    void Watch(PuzzlePiece& piece);
    /// When the board is ready.
    void BeginPuzzle();

private:
    void OnJoined(PuzzlePiece& piece);
    void OnJoinEnded(PuzzlePiece& piece);
    void OnRotated(PuzzlePiece& piece);
    void OnPlaced(PuzzlePiece& piece);
    void OnPlaceEnded(PuzzlePiece& piece);

    void Sparkle(const PuzzlePiece& piece) const;
    void ShowPraise(Praise praise) const;
    BoardProgress Progress() const;

    GamePanel& panel_;
    PlayEffectData playEffectData_;
};

}  // namespace mosaria
