#include "ui_framework/tween/graphics_tweens.h"

namespace mosaria {

float Graphics::Alpha() const {
    return canvasGroup ? canvasGroup->Alpha() : GetColor().a;
}

void Graphics::SetAlpha(float alpha) const {
    if (canvasGroup)
        canvasGroup->SetAlpha(alpha);
    else if (uiGraphics)
        uiGraphics->SetAlpha(alpha);
}

Color Graphics::GetColor() const {
    return uiGraphics ? uiGraphics->GetColor() : Color::Clear();
}

void Graphics::SetColor(Color color, bool changeAlpha) const {
    if (uiGraphics) uiGraphics->SetColor(changeAlpha ? color : color.WithAlpha(uiGraphics->Alpha()));
}

void GraphicsTargets::DoParse(Node& own) {
    if (customObjects.empty()) Parse(own, false);
    for (Node* node : customObjects) Parse(*node, propagate);
}

void GraphicsTargets::Parse(Node& node, bool withDescendants) {
    graphics_.push_back({node.Get<Group>(), node.Get<Graphic>()});
    if (!withDescendants) return;
    for (Node* child : node.Children()) Parse(*child, true);
}

void AlphaTween::OnInitialized() {
    DoParse(GetNode());
    Remember(Targets().front().Alpha());
}

void AlphaTween::Write(const float& alpha) {
    for (const Graphics& target : Targets()) target.SetAlpha(alpha);
}

void ColorTween::OnInitialized() {
    DoParse(GetNode());
    Remember(Targets().front().GetColor());
}

void ColorTween::Write(const Color& color) {
    OnColorUpdate.Raise(color);
    for (const Graphics& target : Targets()) target.SetColor(color, changeAlpha);
}

}  // namespace mosaria
