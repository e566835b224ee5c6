#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/maths.h"
#include "platform/core/owner.h"
#include "platform/tween/ease.h"

namespace mosaria {

class Node;
struct TweenState;

/// Refers to an animation that was started by one of the functions below. It runs whether or
/// not the handle is kept, also on a hidden node, and stops when its owner goes. Its ease is OutQuad unless set.
/// It reads its start value when it begins, after its delay. Every operation on an ended or empty one does nothing.
///
///     TweenScale(card, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete(*this, [this] { ShowButtons(); });
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    enum class Loop { Restart, PingPong };
    static constexpr int kForever = -1;
    /// Plays `count` times in all. A sequence always restarts.
    Tween& SetLoops(int count, Loop loop = Loop::Restart);
    /// Runs when the tween reaches its end, unless it is stopped first or `owner` has gone.
    Tween& OnComplete(const Owner& owner, std::function<void()> action);

    bool IsRunning() const;
    float Elapsed() const;
    /// Leaves the value where it is.
    void Stop();
    /// Jumps to the end and runs the completion action.
    void Complete();

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> state_;
};

/// Tweens on one time line. Hand them over in the frame in which they were made; the sequence then runs them, and
/// stopping it stops them. Make sequences and their parts in one go: nothing can be added once it runs.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner& owner);

    /// Begins when everything so far has ended.
    Sequence& Then(const Tween& tween);
    /// Begins together with the latest Then.
    Sequence& With(const Tween& tween);
    /// Begins at a time of its own.
    Sequence& At(float seconds, const Tween& tween);
    Sequence& Pause(float seconds);
    Sequence& Call(std::function<void()> action);
};

/// The most general tween: `begin` is called once when it begins and returns what to do with the eased progress.
Tween StartTween(const Owner& owner, float seconds, std::function<std::function<void(float)>()> begin);

/// Moves a value from `from` to `to`. T is a float, a Vec2 or a Color.
template <class T, class Setter>
Tween TweenValue(const Owner& owner, T from, T to, float seconds, Setter set) {
    return StartTween(owner, seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; });
}

/// Moves a property of `target` from what it then is to `to`: `TweenProperty(bar, &Slider::Value, &Slider::SetValue,
/// 1.0f, 0.7f)`. Getter and setter are members, or callables that take the target first.
template <class Target, class Getter, class Setter, class T>
Tween TweenProperty(Target& target, Getter get, Setter set, T to, float seconds) {
    return StartTween(target, seconds, [=, &target] {
        return
            [=, &target, from = T(std::invoke(get, target))](float t) { std::invoke(set, target, Lerp(from, to, t)); };
    });
}

/// Fades a graphic or a group.
template <class Target>
Tween TweenAlpha(Target& target, float to, float seconds) {
    return TweenProperty(target, &Target::Alpha, &Target::SetAlpha, to, seconds);
}

Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds);
Tween TweenLocalPosition(Node& node, Vec2 to, float seconds);
Tween TweenWorldPosition(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenRotation(Node& node, float degrees, float seconds);
Tween CallAfter(const Owner& owner, float seconds, std::function<void()> action);

/// Stops or completes every tween that `owner` owns (for the node tweens, the node), outside sequences.
void StopTweens(const Owner& owner);
void CompleteTweens(const Owner& owner);

/// Moves the running tweens on, in the order in which they were started.
class Tweener {
public:
    void Step();
    void StopAll();

    Tween Add(std::shared_ptr<TweenState> state);
    std::vector<Tween> OwnedBy(const Owner& owner) const;

private:
    std::vector<std::shared_ptr<TweenState>> running_;
};

}  // namespace mosaria
