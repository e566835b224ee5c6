#include "ui_framework/tween/transform_tweens.h"

#include "platform/scene/node.h"

namespace mosaria {

void PositionTween::FromCurrentPosition() {
    from = GetNode().AnchoredPosition();
}

void PositionTween::OnInitialized() {
    Remember(local ? GetNode().AnchoredPosition() : GetNode().WorldPosition());
}

void PositionTween::Write(const Vec2& position) {
    if (local)
        GetNode().SetAnchoredPosition(position);
    else
        GetNode().SetWorldPosition(position);
}

void RotationTween::PlayForward(bool resetValue) {
    constexpr float kFullTurn = 360;
    if (from < 0 && to > 0)
        to -= kFullTurn;
    else if (from > 0 && to < 0)
        from -= kFullTurn;
    TweenBase::PlayForward(resetValue);
}

void RotationTween::Write(const float& degrees) {
    GetNode().SetRotation(degrees);
}

void ScaleTween::Write(const Vec2& scale) {
    GetNode().SetScale(scale);
}

void SizeTween::Write(const Vec2& sizeDelta) {
    GetNode().SetSizeDelta(sizeDelta);
}

}  // namespace mosaria
