#pragma once

#include "platform/scene/node.h"

namespace mosaria {

/// The base of the components that keep a node clear of the screen's cut-outs, also after the screen changes.
class SafeAreaFollower : public Component {
protected:
    void OnCreated() override;
    /// `safe` is in fractions of the screen.
    virtual void Fit(const Rect& safe) = 0;

private:
    void Refit();
};

/// Anchors its node to the safe area on all four sides.
class CanvasSaveArea : public SafeAreaFollower {
private:
    void Fit(const Rect& safe) override;
};

/// At the top and the bottom.
class SaveAreaAutoFit : public SafeAreaFollower {
private:
    void Fit(const Rect& safe) override;
};

/// At the bottom alone.
class SaveButtomAreaAutoFit : public SafeAreaFollower {
private:
    void Fit(const Rect& safe) override;
};

/// Moves its node down by the height of the top cut-out.
class TopSafeAreaAdapter : public SafeAreaFollower {
private:
    void OnCreated() override;
    void Fit(const Rect& safe) override;

    Vec2 originalAnchoredPosition_{0};
};

}  // namespace mosaria
