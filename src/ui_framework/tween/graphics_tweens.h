#pragma once

#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/group.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {

/// The drawable parts of one node; either may be missing.
struct Graphics {
    Handle<Group> canvasGroup;
    Handle<Graphic> uiGraphics;

    /// Of the group when there is one, else of the graphic.
    float Alpha() const;
    void SetAlpha(float alpha) const;
    /// Of the graphic alone.
    Color GetColor() const;
    void SetColor(Color color, bool changeAlpha) const;
};

/// Which nodes a fade or a tint works on. They are gathered once, when the tween is created.
class GraphicsTargets {
public:
    /// Empty for the tween's own node alone.
    std::vector<Node*> customObjects;
    /// Also everything below the custom objects.
    bool propagate = false;

protected:
    void DoParse(Node& own);
    const std::vector<Graphics>& Targets() const { return graphics_; }

private:
    void Parse(Node& node, bool withDescendants);

    std::vector<Graphics> graphics_;
};

class AlphaTween : public TweenOf<float>, public GraphicsTargets {
public:
    AlphaTween() : TweenOf(0, 1) {}

private:
    void OnInitialized() override;
    void Write(const float& alpha) override;
};

class ColorTween : public TweenOf<Color>, public GraphicsTargets {
public:
    ColorTween() : TweenOf(Color::White(), Color::White()) {}

    bool changeAlpha = true;
    Event<Color> OnColorUpdate;

private:
    void OnInitialized() override;
    void Write(const Color& color) override;
};

}  // namespace mosaria
