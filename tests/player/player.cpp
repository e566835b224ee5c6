/*
 * Plays the game from outside: it looks at the visible nodes, waits by stepping the test
 * application and touches the screen. Start brings a new application to its first menu, and the
 * constructor and both restarts go through it. The tapping steps meet in TapWhenStill, which uses
 * WaitUntil to look again and again until the target is reachable and still. WaitUntil is also
 * where a step that cannot be taken ends, with a screenshot and an exception.
 */
#include "player/player.h"

#include <ranges>
#include <stdexcept>

#include "app/game.h"
#include "platform/scene/stage.h"

namespace mosaria {
namespace {

/// A player looks about ten times a second, and so the tests are not slowed by looking.
constexpr int kFramesPerLook = 12;
constexpr double kCanvasSettleSeconds = 0.5;

HeadlessOptions DeviceFor(const PlayerOptions& options) {
    // Works on a copy, so the options stay as given. The app always comes from the launch options,
    // whatever the device options say.
    HeadlessOptions device = options.device;
    device.app = options.launch.App();
    return device;
}

bool PathEndsIn(const Node& node, std::string_view pathEnd) {
    // The added slashes make whole names match: "Back" fits "TopBar/Back" but not "TopBar/GoBack".
    return ('/' + node.Path()).ends_with('/' + std::string(pathEnd));
}

std::optional<VisibleNode> FrontMost(const std::function<bool(const VisibleNode&)>& matches) {
    const std::vector<VisibleNode> visible = VisibleNodes();
    // Later nodes are drawn over earlier ones, so the search runs from the back of the list.
    for (const VisibleNode& candidate : visible | std::views::reverse)
        if (matches(candidate)) return candidate;
    return std::nullopt;
}

std::string TextsOnScreen() {
    std::string texts;
    for (const VisibleNode& visible : VisibleNodes())
        if (visible.text) texts += fmt::format("\n  \"{}\" at {}", *visible.text, visible.node->Path());
    return texts;
}

}  // namespace

// app_ is built from options_, so options_ has to be declared before it in the class. The
// parameter has been moved from by then.
Player::Player(PlayerOptions options) : options_(std::move(options)), app_(DeviceFor(options_)) {
    Start();
}

void Player::Start() {
    // Preferences have to be in place before the game starts and reads them.
    if (options_.beforeStart) options_.beforeStart();
    StartGame(options_.launch);
    const auto hasArrived = [] {
        return !Stage::Current().SceneName().empty() && Stage::Current().SceneName() != "Splash";
    };
    const char* answer = options_.acceptsAds ? "Accept" : "Decline";
    // The condition also acts: it answers the consent form if one is there. After a restart
    // without a form, arriving in a scene other than "Splash" is enough.
    WaitUntil("the first menu", [&] {
        // The form is still seen, out of reach, while it fades after the answer.
        const auto button = Find(answer);
        if (button && button->IsReachable()) Tap(*button->node);
        return hasArrived();
    });
    Wait(kCanvasSettleSeconds);
}

bool Player::Sees(std::string_view text) const {
    return FrontMost([text](const VisibleNode& visible) { return visible.text == text; }).has_value();
}

std::optional<VisibleNode> Player::Find(std::string_view pathEnd) const {
    return FrontMost([pathEnd](const VisibleNode& visible) { return PathEndsIn(*visible.node, pathEnd); });
}

Player& Player::Shot(const std::string& name) {
    app_.Shot(name);
    return *this;
}

Player& Player::Wait(double seconds) {
    app_->Wait(seconds);
    return *this;
}

Player& Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    // Counts the application's time, not real time. The condition is looked at before the limit,
    // so one that already holds costs no frames and one that comes true at the last look still
    // succeeds.
    for (double waited = 0; !condition(); waited += kFramesPerLook * HeadlessHost::kFrameSeconds) {
        if (waited >= seconds) {
            Shot("gave_up");
            throw std::runtime_error(fmt::format("Gave up waiting for {}. On screen:{}", what, TextsOnScreen()));
        }
        app_->Step(kFramesPerLook);
    }
    return *this;
}

Player& Player::WaitForText(std::string_view text) {
    return WaitUntil(text, [&] { return Sees(text); });
}

Player& Player::TapText(std::string_view text) {
    return TapWhenStill(text, [text](const VisibleNode& visible) { return visible.text == text; });
}

Player& Player::TapNode(std::string_view pathEnd) {
    return TapWhenStill(pathEnd, [pathEnd](const VisibleNode& visible) { return PathEndsIn(*visible.node, pathEnd); });
}

Player& Player::Tap(const Node& node) {
    // Compares addresses, so the node has to stay alive until the tap.
    return TapWhenStill(node.Path(), [&node](const VisibleNode& visible) { return visible.node == &node; });
}

Player& Player::TapWhenStill(std::string_view what, const std::function<bool(const VisibleNode&)>& matches) {
    constexpr float kStillPixels = 2;
    std::optional<Vec2> seenAt;
    WaitUntil(fmt::format("{} to be within reach", what), [&] {
        const auto target =
            FrontMost([&](const VisibleNode& visible) { return matches(visible) && visible.IsReachable(); });
        // Keeps the centre of this look and takes out that of the look before. If the target is
        // missing once, the comparison starts anew. With centres at heights 100, 140 and 141 the
        // third look is the first to pass.
        const auto before = std::exchange(seenAt, target ? std::optional(target->rect.Center()) : std::nullopt);
        return seenAt && before && glm::distance(*seenAt, *before) < kStillPixels;
    });
    app_->Tap(*seenAt);
    return *this;
}

Player& Player::Restart(const std::function<void()>& whileStopped) {
    // Start runs `beforeStart` again, after `whileStopped`, so it can overwrite preferences that
    // `whileStopped` has set.
    app_.Restart(whileStopped);
    Start();
    return *this;
}

Player& Player::RestartAfter(std::chrono::seconds absence) {
    app_.Restart({}, absence);
    Start();
    return *this;
}

Player& Player::LeaveInBackground(std::chrono::seconds absence) {
    app_->SendToBackground(true);
    // The clock jumps while the application is in the background, so it finds the whole absence on
    // its return. The step afterwards gives it a frame to react.
    app_->Clock().Advance(static_cast<double>(absence.count()));
    app_->SendToBackground(false);
    app_->Step();
    return *this;
}

}  // namespace mosaria
