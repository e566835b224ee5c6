#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/core/maths.h"
#include "platform/core/random.h"

namespace mosaria {

class PuzzlePiece;
class WatchedGame;

/// The monkey's gestures: hasty, in frames of uneven length, and with no care for whether they work. Positions are
/// screen pixels.
class Fingers {
public:
    Fingers(WatchedGame& game, Random& random) : game_(game), random_(random) {}

    Vec2 Anywhere();

    void Tap(Vec2 at);
    /// Both in the same frames, as only two fingers can.
    void TapBoth(Vec2 first, Vec2 second);
    void Drag(Vec2 from, Vec2 to);
    void Pinch();
    void TurnWheel(Vec2 at, float notches);
    /// One of three spare fingers comes down there, moves there or lifts, and stays so through later gestures.
    void Fidget(Vec2 at);
    void LiftAll();

    /// Carries a piece that is on screen until its centre is at `to`, and lets go. `onTheWay` runs while it is held.
    void Carry(const PuzzlePiece& piece, Vec2 to, const std::function<void()>& onTheWay = {});

private:
    void NextFrame();

    WatchedGame& game_;
    Random& random_;
    std::array<std::optional<Vec2>, 3> spare_;
};

}  // namespace mosaria
