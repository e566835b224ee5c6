/*
 * Turns gestures into touch reports with game frames between them. Fingers 0 and 1 belong to the
 * gestures, which lift them again before they return; the spare fingers stay down across calls
 * until Fidget or LiftAll lifts them. Frames and waits go through the watched game.
 */
#include "drive/monkey/fingers.h"

#include "drive/monkey/watched_game.h"
#include "platform/device/screen.h"
#include "platform/device/touches.h"
#include "puzzle_engine/board/puzzle.h"

namespace mosaria {
namespace {

constexpr int kFirstSpareFinger = 2;
constexpr float kFrameLengths[] = {1.0f / 120, 1.0f / 60, 1.0f / 30, 1.0f / 12};
/// For a piece to grow and rise above the finger.
constexpr float kLiftSeconds = 0.4f;
/// For it to catch up with the finger.
constexpr float kFollowSeconds = 0.2f;

Vec2 OnScreen(const Node& node) {
    return Screen::Current().ToScreen(node.WorldPosition());
}

}  // namespace

void Fingers::NextFrame() {
    game_.Frame(kFrameLengths[random_.Range(0, std::ssize(kFrameLengths))]);
}

// One draw per statement fixes their order, so the same seed gives the same point.
Vec2 Fingers::Anywhere() {
    const float x = random_.Unit();
    return Vec2(x, random_.Unit()) * Screen::Current().Size();
}

// The frame in between lets the game see the finger down before it lifts.
void Fingers::Tap(Vec2 at) {
    Touches::Current().Press(0, at);
    NextFrame();
    Touches::Current().Release(0, at);
    NextFrame();
}

void Fingers::TapBoth(Vec2 first, Vec2 second) {
    Touches& touches = Touches::Current();
    touches.Press(0, first);
    touches.Press(1, second);
    NextFrame();
    touches.Release(0, first);
    touches.Release(1, second);
    NextFrame();
}

void Fingers::Drag(Vec2 from, Vec2 to) {
    Touches& touches = Touches::Current();
    touches.Press(0, from);
    NextFrame();
    const int steps = random_.Range(1, 4);
    for (int step = 1; step <= steps; ++step) {
        // The last step lands exactly on the target: two steps from 0 to 100 report 50 and 100.
        // The cast prevents integer division.
        touches.Move(0, Lerp(from, to, static_cast<float>(step) / steps));
        NextFrame();
    }
    touches.Release(0, to);
    NextFrame();
}

void Fingers::Pinch() {
    Touches& touches = Touches::Current();
    // Each finger gets a new random point in every phase, the release included.
    for (const auto report : {&Touches::Press, &Touches::Move, &Touches::Release}) {
        for (const int finger : {0, 1}) (touches.*report)(finger, Anywhere());
        NextFrame();
    }
}

void Fingers::TurnWheel(Vec2 at, float notches) {
    Touches::Current().TurnWheel({at, {0, notches}});
    NextFrame();
}

void Fingers::Fidget(Vec2 at) {
    const int index = random_.Range(0, std::ssize(spare_));
    const int finger = kFirstSpareFinger + index;
    std::optional<Vec2>& down = spare_[index];
    if (!down) {
        // emplace stores the point and returns it, so the slot always knows where its finger is.
        Touches::Current().Press(finger, down.emplace(at));
    } else if (random_.Unit() < 0.4f) {
        Touches::Current().Move(finger, down.emplace(at));
    } else {
        // Lifts where the finger was last reported and ignores the new point.
        Touches::Current().Release(finger, *down);
        down.reset();
    }
    NextFrame();
}

// Empties the slots as it goes, so a second call does nothing. It runs no frame itself.
void Fingers::LiftAll() {
    for (int index = 0; index < std::ssize(spare_); ++index)
        if (const auto at = std::exchange(spare_[index], {}))
            Touches::Current().Release(kFirstSpareFinger + index, *at);
}

void Fingers::Carry(const PuzzlePiece& piece, Vec2 to, const std::function<void()>& onTheWay) {
    // The piece may be destroyed while frames run, so it is looked at again only through this
    // handle.
    const Handle<const PuzzlePiece> held(&piece);
    Vec2 finger = OnScreen(piece.MovingNode());
    Touches::Current().Press(0, finger);
    NextFrame();
    // Only a pull straight up takes a piece out of the tray.
    finger.y += Screen::Current().Size().y / 4;
    Touches::Current().Move(0, finger);
    // The piece must have finished rising before its distance from the finger is measured.
    game_.Wait(kLiftSeconds);
    if (onTheWay) onTheWay();
    // The finger moves by what the piece still lacks: from (100, 300) to (250, 500) it goes 150
    // right and 200 up, keeping the lift between them.
    if (held) finger += to - OnScreen(held->GetNode());
    Touches::Current().Move(0, finger);
    game_.Wait(kFollowSeconds);
    Touches::Current().Release(0, finger);
    NextFrame();
}

}  // namespace mosaria
