/*
 * Plays animations whose states the Tweener holds, while Tween handles refer to them weakly. Step
 * adds the frame's time to a state and calls Seek, which waits out the delay, works out the cycle
 * and passes the progress to Show, or calls End. A sequence is a state with further states as
 * parts: At marks them, Step then leaves them alone, and the sequence seeks them on its own time.
 * Set a part's delay and loops before that, because At reads its length once.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/scene/node.h"

namespace mosaria {

/// A tween, or a sequence when it has parts.
struct TweenState {
    struct Part {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    // Stopping clears the owner, ending sets hasEnded. RewindParts undoes only the second, so a
    // stopped part stays stopped.
    bool IsRunning() const { return owner && !hasEnded; }

    double Length() const {
        // The delay counts once, not per cycle: a delay of 0.5 and 3 loops of 2 seconds give 6.5.
        return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }

    /// Moves forwards to `time`, counted from before its delay.
    void Seek(double time) {
        if (!IsRunning()) return;
        elapsed = time;
        if (time + kTimeTolerance < delay) return;
        if (time + kTimeTolerance >= Length()) return End();

        const double played = std::max(time - delay, 0.0);
        // An endless part makes the duration infinite. Then cycles and cycle stay 0, and the sum
        // below must not multiply the two, as 0 times infinity is not a number.
        const double cycles = duration > 0 ? played / duration : 0;
        // With a duration of 1 and 2.3 played, cycle goes from 1 to 2: the parts are run to their
        // end, rewound, then taken to 0.3. A step across several cycles runs them out only once.
        if (const int now = static_cast<int>(cycles); now > cycle) {
            SeekParts(duration);
            RewindParts();
            cycle = now;
        }
        // Not from the progress: that stays 0 in a sequence with an endless part.
        SeekParts(cycle > 0 ? played - cycle * duration : played);
        Show(cycles - cycle);
    }

    void End() {
        // The last cycle decides the final pose: two PingPong loops end in cycle 1, which runs
        // backwards, so the tween ends at its start value. An endless one ends in cycle 0, at its
        // target.
        cycle = std::max(loops - 1, 0);
        SeekParts(duration);
        Show(1);
        // A part or the setter may have stopped the tween, and then no completion action runs.
        if (!IsRunning()) return;
        // Set before the action, so a Complete called from it does nothing.
        hasEnded = true;
        if (onComplete && completionOwner) onComplete();
    }

    void Show(double progress) {
        // begin waits for the first Show, which comes after the delay unless Complete is called.
        // apply is kept through rewinds, so later cycles reuse the same start value.
        if (!apply && begin) apply = begin();
        const bool isBackwards = loop == Tween::Loop::PingPong && cycle % 2 == 1;
        if (apply) apply(Eased(ease, static_cast<float>(isBackwards ? 1 - progress : progress)));
    }

    void SeekParts(double time) {
        for (const auto& [start, tween] : parts)
            if (IsRunning() && time + kTimeTolerance >= start) tween->Seek(time - start);
    }

    void RewindParts() {
        for (const Part& part : parts) {
            part.tween->hasEnded = false;
            part.tween->cycle = 0;
            part.tween->RewindParts();
        }
    }

    // StartTween fills the first three fields by position, so their order must stay.
    Life owner;
    double duration = 0;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Life completionOwner;
    std::function<void()> onComplete;

    std::vector<Part> parts;
    double latestPartStart = 0;
    bool isPart = false;

    std::int64_t madeInFrame = 0;
    double elapsed = 0;
    int cycle = 0;
    bool hasEnded = false;
};

Tween& Tween::SetEase(Ease ease) {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto state = state_.lock()) state->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
    if (const auto state = state_.lock()) {
        state->loops = count;
        state->loop = loop;
    }
    return *this;
}

Tween& Tween::OnComplete(const Owner& owner, std::function<void()> action) {
    if (const auto state = state_.lock()) {
        state->completionOwner = owner.GetLife();
        state->onComplete = std::move(action);
    }
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

float Tween::Elapsed() const {
    return IsRunning() ? static_cast<float>(state_.lock()->elapsed) : 0;
}

void Tween::Stop() {
    if (const auto state = state_.lock()) state->owner = {};
}

void Tween::Complete() {
    if (const auto state = state_.lock(); state && state->IsRunning()) state->End();
}

Sequence::Sequence(const Owner& owner) : Tween(StartTween(owner, 0, nullptr)) {}

Sequence& Sequence::Then(const Tween& tween) {
    // After parts of 0.3 and 0.5 seconds that began together at 0, the next Then starts at 0.5.
    if (const auto state = state_.lock()) state->latestPartStart = state->duration;
    return With(tween);
}

Sequence& Sequence::With(const Tween& tween) {
    const auto state = state_.lock();
    return state ? At(static_cast<float>(state->latestPartStart), tween) : *this;
}

Sequence& Sequence::At(float seconds, const Tween& tween) {
    const auto state = state_.lock();
    const auto part = tween.state_.lock();
    if (!state || !part) return *this;
    part->isPart = true;
    state->parts.push_back({seconds, part});
    state->duration = std::max(state->duration, seconds + part->Length());
    return *this;
}

Sequence& Sequence::Pause(float seconds) {
    // Only the end moves: a Then comes later, but a With still joins the latest Then.
    if (const auto state = state_.lock()) state->duration += seconds;
    return *this;
}

Sequence& Sequence::Call(std::function<void()> action) {
    // The run owns it in name only: a part is moved by nothing but its sequence.
    return Then(CallAfter(RunOwner(), 0, std::move(action)));
}

Tween StartTween(const Owner& owner, float seconds, std::function<std::function<void(float)>()> begin) {
    return PerRun<Tweener>().Add(
        std::make_shared<TweenState>(owner.GetLife(), std::max(seconds, 0.0f), std::move(begin)));
}

Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween TweenLocalPosition(Node& node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenWorldPosition(Node& node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween TweenScale(Node& node, Vec2 to, float seconds) {
    return TweenProperty(
        node, &Node::Scale, [](Node& target, Vec2 scale) { target.SetScale(scale); }, to, seconds);
}

Tween TweenScale(Node& node, float to, float seconds) {
    return TweenScale(node, Vec2(to), seconds);
}

Tween TweenRotation(Node& node, float degrees, float seconds) {
    return TweenProperty(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween CallAfter(const Owner& owner, float seconds, std::function<void()> action) {
    return StartTween(owner, seconds, nullptr).OnComplete(owner, std::move(action));
}

void StopTweens(const Owner& owner) {
    for (Tween& tween : PerRun<Tweener>().OwnedBy(owner)) tween.Stop();
}

void CompleteTweens(const Owner& owner) {
    // OwnedBy gives a list of its own, so completion actions may start tweens meanwhile; those are
    // not completed here.
    for (Tween& tween : PerRun<Tweener>().OwnedBy(owner)) tween.Complete();
}

Tween Tweener::Add(std::shared_ptr<TweenState> state) {
    state->madeInFrame = PerRun<FrameClock>().frame;
    return Tween(running_.emplace_back(std::move(state)));
}

std::vector<Tween> Tweener::OwnedBy(const Owner& owner) const {
    std::vector<Tween> owned;
    for (const auto& state : running_)
        if (!state->isPart && state->owner == owner.GetLife()) owned.emplace_back(state);
    return owned;
}

void Tweener::Step() {
    if (running_.empty()) return;
    const FrameClock& clock = PerRun<FrameClock>();
    // A copy, because completion actions start further tweens.
    for (const auto& state : std::vector(running_)) {
        if (state->isPart) continue;
        try {
            // In its first frame a tween shows its start pose, so that nothing is seen in the old one.
            state->Seek(state->elapsed + (state->madeInFrame == clock.frame ? 0 : clock.delta));
        } catch (const std::exception& exception) {
            // A part's exception arrives through its sequence, which then stops as a whole; the
            // other tweens go on.
            LogError("A tween ended with an exception: {}", exception.what());
            state->owner = {};
        }
    }
    // Parts leave this list but live on in their sequence.
    std::erase_if(running_, [](const auto& state) { return state->isPart || !state->IsRunning(); });
}

void Tweener::StopAll() {
    running_.clear();
}

}  // namespace mosaria
