#pragma once

#include "platform/scene/node.h"

namespace mosaria {

/// A component that knows how large its node would like to be.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual Vec2 PreferredSize() = 0;
};

/// A component that takes part in layout, which runs at the end of each frame in which anything changed.
class LayoutRule : public Component {
public:
    /// Sets sizes and positions; changes nothing when they are right already.
    virtual void Arrange() = 0;

private:
    void OnShown() final;
    void OnHidden() final;
};

/// Places its node's active children, first child first (left, top), by their unscaled sizes. It takes over their
/// anchors and anchored positions.
class Layout : public LayoutRule, public Measurable {
public:
    Insets padding;
    /// Between neighbours, across and down.
    Vec2 spacing{0};
    /// Where the children go when there is room to spare, as one of the `anchor` points.
    Vec2 alignment = anchor::kTopLeft;
};

class RowLayout : public Layout {
public:
    /// The children share the width equally / take the full height, in place of keeping their own.
    bool shareWidth = false;
    bool fillHeight = false;

    Vec2 PreferredSize() override;
    void Arrange() override;
};

class ColumnLayout : public Layout {
public:
    bool fillWidth = false;

    Vec2 PreferredSize() override;
    void Arrange() override;
};

/// Gives every child the size of a cell and fills row after row.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    /// 0 for as many as fit.
    int columns = 0;
    /// The cells grow or shrink, keeping their shape, so that the columns fill the width.
    bool scaleCells = false;

    Vec2 PreferredSize() override;
    void Arrange() override;

private:
    int ColumnCount() const;
    Vec2 CellSize() const;
};

/// A row that goes on in the next line when it is full.
class WrapLayout : public Layout {
public:
    Vec2 PreferredSize() override;
    void Arrange() override;
};

/// The layout of the parent leaves this node alone.
class IgnoreLayout : public Component {};

/// Gives its node the preferred size of the text or layout on it, along the chosen axes.
class FitContent : public LayoutRule {
public:
    enum class Axes { Width, Height, Both };
    explicit FitContent(Axes fitted) : axes(fitted) {}

    Axes axes;
    Vec2 minSize{0};
    Vec2 maxSize{1e9f};

    void Arrange() override;
};

/// Gives its node a shape (width over height).
class FitAspect : public LayoutRule {
public:
    enum class Mode { HeightFromWidth, InsideParent, CoverParent };
    FitAspect(Mode how, float aspect) : mode(how), ratio_(aspect) {}

    Mode mode;
    void SetRatio(float aspect);

    void Arrange() override;

private:
    float ratio_;
};

/// Lays out `root` and the active nodes below it now, for a caller that needs the sizes before the frame's end.
void UpdateLayout(Node& root);
/// The same for everything that is shown.
void UpdateShownLayouts();

}  // namespace mosaria
