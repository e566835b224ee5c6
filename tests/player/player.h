#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/launch_options.h"
#include "drive/visible_nodes.h"
#include "hands/hands.h"
#include "platform/core/type_name.h"
#include "support/test_app.h"

namespace mosaria {

struct PlayerOptions {
    HeadlessOptions device;
    LaunchOptions launch;
    /// What the player answers when asked for consent.
    bool acceptsAds = false;
    /// Runs in each new application before the game starts: the place for preferences of an earlier life.
    std::function<void()> beforeStart;
};

/// A piece count, as in `Play(Pieces(36))`.
struct Pieces {
    explicit Pieces(int howMany) : count(howMany) {}
    int count;
};

/// Somebody who plays the whole game by looking and touching, on a data folder of their own. A step that cannot be
/// taken throws std::runtime_error, with what is on screen. Steps return the player, so a test reads as a story.
class Player {
public:
    /// Starts the game and waits for the first menu.
    explicit Player(PlayerOptions options = {});

    TestApp& App() { return app_; }
    HeadlessHost& Host() { return app_.Host(); }

    // Looking

    /// Whether this text is on screen; it need not be reachable.
    bool Sees(std::string_view text) const;
    /// The front-most node that is on screen and whose path ends in `pathEnd`, such as "TopBar/Back".
    std::optional<VisibleNode> Find(std::string_view pathEnd) const;
    /// The front-most T that is on screen, or null.
    template <class T>
    T* Find() const {
        T* found = nullptr;
        for (const VisibleNode& visible : VisibleNodes())
            if (T* component = visible.node->Get<T>()) found = component;
        return found;
    }
    Player& Shot(const std::string& name);

    // Waiting

    Player& Wait(double seconds);
    /// `what` names the condition in the failure.
    Player& WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 20);
    Player& WaitForText(std::string_view text);
    template <class T>
    T& WaitFor() {
        WaitUntil(TypeName(typeid(T)), [this] { return Find<T>() != nullptr; });
        return *Find<T>();
    }

    // Touching. Each waits until its target can be reached and has stopped moving.

    Player& TapText(std::string_view text);
    Player& TapNode(std::string_view pathEnd);
    Player& Tap(const Node& node);

    // The road of one puzzle

    /// Taps one of the pictures within reach, counted row by row from the top, and waits for the chooser.
    Player& OpenPicture(int index);
    /// Turns the chooser's wheel.
    Player& Choose(Pieces pieces);
    /// Both press the chooser's button and wait for the board.
    Player& Play(Pieces pieces);
    Player& Continue();
    Player& WaitForBoard();

    /// For any move that has no step here.
    Hands UseHands() { return Hands(Host()); }
    Player& Place(int count);
    Player& JoinTwoLoosePieces();
    Player& Solve();
    /// Where every piece is, tray order included.
    std::vector<PieceStanding> Board();

    /// Waits for the reward popup, presses "Get" and watches the diamonds land.
    Player& TakeReward();
    Player& CloseLuckyDouble();
    /// By its "More" button.
    Player& LeaveEndPanel();
    /// The back button of whatever screen is shown.
    Player& GoBack();
    int Diamonds() const;

    // Leaving and coming back

    /// Quits in order, runs `whileStopped`, and starts again.
    Player& Restart(const std::function<void()>& whileStopped = {});
    Player& RestartAfter(std::chrono::seconds absence);
    Player& LeaveInBackground(std::chrono::seconds absence);

private:
    void Start();
    Player& TapWhenStill(std::string_view what, const std::function<bool(const VisibleNode&)>& matches);

    PlayerOptions options_;
    TestApp app_;
};

}  // namespace mosaria
