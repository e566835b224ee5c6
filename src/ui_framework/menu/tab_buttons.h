#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/node.h"

namespace mosaria {

class ValueTween;

/// The position of `component` among all of its kind below its node's parent.
template <class T>
int PositionAmongSiblings(const T& component) {
    const std::vector<T*> all = component.GetNode().Parent()->template FindAllBelow<T>();
    return static_cast<int>(std::ranges::find(all, &component) - all.begin());
}

/// Beside a Button: opens the tab whose position it has among the tab buttons, and plays the tween on its node
/// forward while that tab is open.
class OpenTabButton : public Component {
public:
    Event<OpenTabButton&, bool> OnStateChanged;

    /// 0 without a tween.
    float TweenDuration() const;

private:
    void OnCreated() override;
    void OnClick();
    void OnTabStateChanged(bool state);

    int tabIndex_ = 0;
};

/// The highlight that stretches from one tab button to the next. It is a sibling of the buttons and moves its left
/// and right offsets, so both its anchors lie at the x of its parent's pivot.
class TabButtonBg : public Component {
public:
    ValueTween* leftValueTween = nullptr;
    ValueTween* rightValueTween = nullptr;
    /// Seconds.
    float trailingSideSlowerBy = 0.2f;

private:
    void OnCreated() override;
    void OnButtonStateChanged(OpenTabButton& button, bool state);
    Routine MoveTo(Handle<OpenTabButton> button);
    void AimAt(const OpenTabButton& button);

    RoutineHandle highlight_;
    int lastButtonIndex_ = -1;
};

}  // namespace mosaria
