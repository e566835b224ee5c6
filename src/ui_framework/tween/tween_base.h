#pragma once

#include <functional>

#include "platform/core/event.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace mosaria {

enum class PlaybackDirection { FORWARD, BACKWARD };
enum class RepeatType { NONE, ZERO_TO_ONE, PING_PONG };

/// An animation that is part of a layout and can be played either way: how a screen shows and hides, how a canvas
/// slides. It rests while its node is hidden. For a one-off movement use platform/tween/tween.h.
class TweenBase : public Component {
public:
    PlaybackDirection playbackDirection = PlaybackDirection::FORWARD;
    /// From normalised time to weight; linear when empty.
    std::function<float(float)> curve;
    /// Seconds. At 0 or less a play ends as it starts.
    float playbackTime = 0.3f;
    bool playOnAwake = false;
    RepeatType repeat = RepeatType::NONE;

    /// Runs from 0 to 1 in a forward play and from 1 to 0 in a backward one; raised just before each pose.
    Event<float> onProgress;

    void SetEase(Ease ease);

    /// With `resetValue` the play starts from its beginning. Without, it starts from the mirrored time: an interrupted
    /// play turns round where it is, and a finished one is played whole.
    virtual void PlayForward(bool resetValue);
    void PlayBackward(bool resetValue);
    void Toggle(bool reset);
    /// With `reset` the node takes its start pose.
    void StopTween(bool reset);
    void ResetPlaybackTime();

    /// Applies the pose of a normalised time at once: the first with the notification and the repeat rule, the second
    /// without.
    void Progress(float value, PlaybackDirection direction);
    void AtProgress(float value) { AtProgress(value, playbackDirection); }

    /// The normalised time, which runs upwards in both directions.
    float Value() const { return value_; }
    bool IsPlaying() const { return isPlaying_; }
    float DefaultPlaybackTime() const { return defaultPlaybackTime_; }
    /// Whether `progress`, as onProgress reports it, is the end of a backward play.
    bool IsRewound(float progress) const { return progress <= 0 && playbackDirection == PlaybackDirection::BACKWARD; }

protected:
    void OnCreated() override { Initialize(); }
    void OnFrame(float seconds) override;
    void OnLateFrame(float seconds) override;

    virtual void OnInitialized() {}
    virtual void OnReset() = 0;
    /// `weight` runs from the pose at which a play in `direction` starts to the one at which it ends.
    virtual void ApplyWeight(float weight, PlaybackDirection direction) = 0;
    /// Whether a curve may carry it beyond its ends.
    virtual bool Overshoots() const { return false; }

private:
    void Initialize();
    void Play(PlaybackDirection direction, bool resetValue);
    void Advance(float seconds);
    void AtProgress(float value, PlaybackDirection direction);

    float value_ = 0;
    float defaultPlaybackTime_ = 0;
    /// A play moves from the frame in which it starts: that frame's time, until the play has had a frame call.
    std::int64_t startFrame_ = 0;
    float unplayedSeconds_ = 0;
    bool isPlaying_ = false;
    bool initialized_ = false;
};

/// A tween between two values of T.
template <class T>
class TweenOf : public TweenBase {
public:
    T from;
    T to;

    /// The last value written.
    const T& CurrentValue() const { return currentValue_; }

protected:
    TweenOf(T start, T end) : from(start), to(end), currentValue_(start) {}

    virtual void Write(const T& value) = 0;
    void Remember(const T& value) { currentValue_ = value; }
    void Show(const T& value) {
        Remember(value);
        Write(value);
    }
    void OnReset() override { Show(from); }

private:
    void ApplyWeight(float weight, PlaybackDirection direction) override {
        Show(direction == PlaybackDirection::FORWARD ? Lerp(from, to, weight) : Lerp(to, from, weight));
    }

    T currentValue_;
};

}  // namespace mosaria
