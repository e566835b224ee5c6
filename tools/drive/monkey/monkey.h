#pragma once

#include "drive/monkey/broken_rule.h"
#include "drive/monkey/finder.h"
#include "drive/monkey/fingers.h"
#include "drive/monkey/watched_game.h"

namespace mosaria {

struct MonkeyOptions {
    WatchOptions game;
    /// Off for one long run of the game, as measuring its memory takes.
    bool restarts = true;
    /// Hears what each event is about to do.
    std::function<void(std::string_view)> trace;
};

/// Plays the whole game at random, from the seed of its device: the same seed on an empty data folder plays the same
/// game. It explores, solves, fumbles with many fingers and suffers interruptions, and in between makes sure that it
/// can get home. Every step throws BrokenRule when the game breaks one of the rules that WatchedGame audits.
class Monkey {
public:
    explicit Monkey(MonkeyOptions options);

    WatchedGame& Game() { return game_; }

    /// An event is one whole gesture, wait or interruption, with the frames that it takes.
    void Play(int events);
    /// Gets to the home tab, with nothing over it, by taps alone.
    void GoHome();
    /// Whether a control of that name was within reach.
    bool Tap(std::string_view name);
    /// Places that many more pieces, starting whatever puzzle is nearest to hand.
    void Place(int pieces);

private:
    using Move = void (Monkey::*)();
    struct Odds {
        int weight;
        Move move;
    };

    void ChangeMood();
    void Do(std::span<const Odds> moves);
    bool Chance(float probability) { return random_.Unit() < probability; }
    void Say(std::string_view what) const;
    bool Tap(const std::optional<VisibleNode>& target);
    Finder::Sight LookForControls();
    Vec2 SomethingToTouch();
    void AuditAtRest();

    // The moods; each call is one event.
    void Explore();
    void Solve();
    void Fumble();

    // The events
    void TapControl();
    void TapTwoControls();
    void TapTwice();
    void TapAnywhere();
    void DragAnywhere();
    void Pinch();
    void TurnWheel();
    void Fidget();
    void Rest();
    void MisplacePiece();
    void PlacePiece();
    void HeadForPuzzle();
    void Interrupt();

    // The interruptions
    void GoToBackground();
    void JumpClock();
    void Resize();
    void SwitchServer();
    void Restart();
    void Draw();

    MonkeyOptions options_;
    Random random_;
    WatchedGame game_;
    Fingers fingers_{game_, random_};
    Finder finder_{random_};
    Move mood_ = &Monkey::Explore;
    int eventsLeftInMood_ = 0;
    /// Tries at a piece since one was last placed.
    int failures_ = 0;
};

}  // namespace mosaria
