#pragma once

#include "platform/scene/node.h"

namespace mosaria {

/// The root of a screenful of interface: it sizes and scales its node to cover the screen, also after a resize.
/// Canvases are drawn in tree order. Only what is below a canvas can be touched.
class Canvas : public Component {
public:
    static constexpr Vec2 kDefaultReference{1179, 2556};

    explicit Canvas(Vec2 referenceSize = kDefaultReference) : referenceSize_(referenceSize) {}

    Vec2 ReferenceSize() const { return referenceSize_; }

    enum class Match {
        Width,   ///< The canvas is as many units wide as the reference.
        Height,  ///< It is as many units high.
        Expand   ///< Whichever of the two leaves it at least as large as the reference: the default.
    };
    void SetMatch(Match match);
    /// Pixels per canvas unit.
    float ScaleFactor() const;

    /// When false, touches pass through the whole canvas.
    bool takesInput = true;

    /// The node of the front-most hit target at a screen position on this canvas, or null.
    Node* HitTest(Vec2 screenPoint) const;

private:
    void OnCreated() override;
    void FitScreen();

    Vec2 referenceSize_;
    Match match_ = Match::Expand;
};

/// The same over all canvases.
Node* HitTest(Vec2 screenPoint);

}  // namespace mosaria
