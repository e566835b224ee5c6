#include "ui_framework/tween/tween_base.h"

#include "platform/core/clock.h"
#include "platform/core/run_state.h"

namespace mosaria {

void TweenBase::SetEase(Ease ease) {
    curve = [ease](float t) { return Eased(ease, t); };
}

void TweenBase::PlayForward(bool resetValue) {
    Play(PlaybackDirection::FORWARD, resetValue);
}

void TweenBase::PlayBackward(bool resetValue) {
    Play(PlaybackDirection::BACKWARD, resetValue);
}

void TweenBase::Toggle(bool reset) {
    if (playbackDirection == PlaybackDirection::FORWARD)
        PlayBackward(reset);
    else
        PlayForward(reset);
}

void TweenBase::StopTween(bool reset) {
    Initialize();
    isPlaying_ = false;
    if (reset) OnReset();
}

void TweenBase::ResetPlaybackTime() {
    Initialize();
    playbackTime = defaultPlaybackTime_;
}

void TweenBase::Progress(float value, PlaybackDirection direction) {
    Initialize();
    const std::pair play(playbackDirection, value_);
    onProgress.Raise(direction == PlaybackDirection::FORWARD ? value : 1 - value);
    // A listener has started another play, which the rest of this one would end at its first pose.
    if (play != std::pair(playbackDirection, value_)) return;
    AtProgress(value, direction);

    // A play that takes no time would repeat without end.
    if (value < 1 || playbackTime <= 0) return;
    if (repeat == RepeatType::PING_PONG) Toggle(true);
    if (repeat == RepeatType::ZERO_TO_ONE) Play(direction, true);
}

void TweenBase::OnFrame(float seconds) {
    if (isPlaying_) Advance(seconds);
}

void TweenBase::OnLateFrame(float /*seconds*/) {
    // A node shown in the frame in which its play starts has missed that frame's call. It makes up for it before the
    // frame is drawn, so that slides that start together stay in step.
    if (isPlaying_ && unplayedSeconds_ > 0 && startFrame_ == PerRun<FrameClock>().frame)
        Advance(std::exchange(unplayedSeconds_, 0));
}

void TweenBase::Advance(float seconds) {
    value_ = playbackTime > 0 ? Clamp01(value_ + seconds / playbackTime) : 1;
    Progress(value_, playbackDirection);
    // One that the repeat or a listener has just started has had this frame.
    unplayedSeconds_ = 0;
}

void TweenBase::Initialize() {
    if (std::exchange(initialized_, true)) return;
    defaultPlaybackTime_ = playbackTime;
    OnInitialized();
    if (!playOnAwake) return;
    if (playbackDirection == PlaybackDirection::FORWARD)
        PlayForward(true);
    else
        PlayBackward(true);
}

void TweenBase::Play(PlaybackDirection direction, bool resetValue) {
    Initialize();
    if (playbackTime <= 0)
        value_ = 1;
    else
        value_ = resetValue || value_ == 0 ? 0 : 1 - value_;
    playbackDirection = direction;
    isPlaying_ = true;
    const FrameClock& clock = PerRun<FrameClock>();
    startFrame_ = clock.frame;
    unplayedSeconds_ = clock.delta;
    Progress(value_, direction);
}

void TweenBase::AtProgress(float value, PlaybackDirection direction) {
    Initialize();
    if (value >= 1) isPlaying_ = false;
    const float time = std::min(value, 1.0f);
    const float weight = curve ? curve(time) : time;
    ApplyWeight(Overshoots() ? weight : Clamp01(weight), direction);
}

}  // namespace mosaria
