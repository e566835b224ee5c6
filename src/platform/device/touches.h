#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/core/maths.h"

namespace mosaria {

enum class TouchPhase { Began, Moved, Resting, Ended, Cancelled };

/// One finger in one frame, in screen pixels.
struct Touch {
    int id = 0;
    Vec2 position{0};
    /// The movement since the previous frame.
    Vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// A turn of the mouse wheel; positive y is away from the player.
struct WheelTurn {
    Vec2 position{0};
    Vec2 notches{0};
};

/// Turns what the host reports into the touches of each frame. Every touch is seen to begin, where it began, in one
/// frame and to end in a later one, however quick it was.
class Touches {
public:
    static Touches& Current();

    /// This frame's touches, oldest first.
    std::span<const Touch> All() const { return touches_; }
    std::span<const WheelTurn> WheelTurns() const { return wheelTurns_; }

    // For the host.

    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);
    void CancelAll();
    void TurnWheel(WheelTurn turn);
    void BeginFrame();

private:
    bool Apply(const Touch& report);

    std::deque<Touch> reports_;
    std::vector<Touch> touches_;
    std::vector<WheelTurn> reportedTurns_;
    std::vector<WheelTurn> wheelTurns_;
};

}  // namespace mosaria
