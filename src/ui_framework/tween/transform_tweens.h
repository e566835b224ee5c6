#pragma once

#include "ui_framework/tween/tween_base.h"

namespace mosaria {

class PositionTween : public TweenOf<Vec2> {
public:
    PositionTween() : TweenOf(Vec2(0), Vec2(0)) {}

    /// The ends are anchored positions; when false, world positions.
    bool local = true;

    void FromCurrentPosition();

private:
    void OnInitialized() override;
    void Write(const Vec2& position) override;
};

/// In degrees. Ends on opposite sides of zero are changed, by the first forward play, to go the long way round.
class RotationTween : public TweenOf<float> {
public:
    RotationTween() : TweenOf(0, 0) {}
    void PlayForward(bool resetValue) override;

private:
    void Write(const float& degrees) override;
};

/// The only tween that follows its curve beyond its ends.
class ScaleTween : public TweenOf<Vec2> {
public:
    ScaleTween() : TweenOf(Vec2(1), Vec2(1)) {}

private:
    bool Overshoots() const override { return true; }
    void Write(const Vec2& scale) override;
};

class SizeTween : public TweenOf<Vec2> {
public:
    SizeTween() : TweenOf(Vec2(0), Vec2(0)) {}

private:
    void Write(const Vec2& sizeDelta) override;
};

}  // namespace mosaria
