/*
 * Moves nodes by giving each a component that computes its pose afresh from the seconds since it
 * was shown. PopIn sets the scale, Spin and Sway the rotation, and Twinkle both, so two motions on
 * one node must not write the same property.
 */
#include "game_screen/rewards/motion.h"

#include <cmath>
#include <numbers>

#include "platform/tween/ease.h"

namespace mosaria {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPopSeconds = 0.42f;
constexpr float kSwayPeriod = 3.4f;
constexpr float kTwinklePeriod = 2.2f;
constexpr float kFlareSeconds = 0.9f;
constexpr float kFlareDegrees = 90;

class Motion : public Component {
public:
    /// `pose` is given the seconds for which the node has been shown.
    explicit Motion(std::function<void(float)> pose) : pose_(std::move(pose)) {}

private:
    // Sets the starting pose at once, without waiting for the first frame.
    void OnShown() override { pose_(seconds_ = 0); }
    void OnFrame(float seconds) override { pose_(seconds_ += seconds); }

    std::function<void(float)> pose_;
    float seconds_ = 0;
};

}  // namespace

Component& PopIn(Node& node, float delay) {
    return node.Add<Motion>(
        [&node, delay](float seconds) { node.SetScale(Eased(Ease::OutBack, (seconds - delay) / kPopSeconds)); });
}

Component& Spin(Node& node, float degreesPerSecond) {
    return node.Add<Motion>([&node, degreesPerSecond](float seconds) { node.SetRotation(seconds * degreesPerSecond); });
}

Component& Sway(Node& node, float degrees) {
    // With 5 degrees it stands at 5 after 0.85 s, a quarter of the period, and at -5 after 2.55 s.
    return node.Add<Motion>(
        [&node, degrees](float seconds) { node.SetRotation(degrees * std::sin(2 * kPi * seconds / kSwayPeriod)); });
}

Component& Twinkle(Node& node, float delay) {
    return node.Add<Motion>([&node, delay](float seconds) {
        // Before the delay fmod gives a negative value, which clamps to 0 and so to a scale of 0.
        // After it, each 2.2 s begins with a flare of 0.9 s, at full size and 0 degrees after 0.45
        // s; the other 1.3 s stay at nothing.
        const float flare = std::clamp(std::fmod(seconds - delay, kTwinklePeriod) / kFlareSeconds, 0.0f, 1.0f);
        node.SetScale(std::sin(kPi * flare)).SetRotation(kFlareDegrees * (flare - 0.5f));
    });
}

}  // namespace mosaria
