#pragma once

#include "ui_framework/tween/tween_base.h"

namespace mosaria {

/// Hands a plain number to its listeners. A reset sends 0, whatever `from` is.
class ValueTween : public TweenOf<float> {
public:
    ValueTween() : TweenOf(0, 1) {}

    Event<float> onValue;

private:
    void OnReset() override { Show(0); }
    void Write(const float& value) override { onValue.Raise(value); }
};

/// Fades the audio source on its node.
class VolumeTween : public TweenOf<float> {
public:
    VolumeTween() : TweenOf(0, 1) {}

private:
    void Write(const float& volume) override;
};

}  // namespace mosaria
