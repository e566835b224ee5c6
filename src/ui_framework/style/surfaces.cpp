/*
 * Makes the surfaces that other builders stand on: rounded shapes, soft shadows, cards and picture
 * frames. Layers are children added from back to front, so a shadow comes before its surface and a
 * placeholder before its picture.
 */
#include "ui_framework/style/surfaces.h"

#include "ui_framework/style/labels.h"

namespace mosaria {

namespace {

constexpr float kShadowSoftness = 26;
constexpr float kShadowDrop = 10;
/// The share of a picture frame's side that is left free around its placeholder.
constexpr float kPlaceholderMargin = 0.38f;

}  // namespace

Image& AddShape(Node& parent, std::string name, Color color, float cornerRadius, const Placement& placement) {
    return AddNode(parent, std::move(name), placement).Add<Image>(color, cornerRadius);
}

Image& AddShadow(Node& parent, float cornerRadius, Color color) {
    // Opposite insets move the shadow down by 10 without changing its height.
    Image& shadow =
        AddShape(parent, "Shadow", color, cornerRadius, Filling({.top = kShadowDrop, .bottom = -kShadowDrop}));
    shadow.SetSoftness(kShadowSoftness);
    shadow.GetNode().Add<IgnoreLayout>();
    return shadow;
}

Node& AddCard(Node& parent, std::string name, const Placement& placement, float cornerRadius, Color color) {
    Node& card = AddNode(parent, std::move(name), placement);
    AddShadow(card, cornerRadius);
    // Both layers ignore layout, so a layout added to the card arranges only its contents.
    AddShape(card, "Surface", color, cornerRadius, Filling()).GetNode().Add<IgnoreLayout>();
    return card;
}

PictureFrame AddPictureFrame(Node& parent, std::string name, const Placement& placement, float cornerRadius,
                             Color placeholder) {
    Node& root = AddShape(parent, std::move(name), placeholder, cornerRadius, placement).GetNode();
    AddIcon(root, "Placeholder", "puzzle", palette::kFaint, [](Node& icon) {
        // Anchors at 0.38 and 0.62 give the icon 24% of each side, so 120 in a frame of 500.
        icon.SetAnchors(Vec2(kPlaceholderMargin), Vec2(1 - kPlaceholderMargin)).SetSizeDelta({0, 0});
    });
    auto& picture = root.AddChild("Picture").Fill().Add<RawImage>();
    picture.SetCover(true);
    // The picture covers the whole frame, so it needs the same rounding to keep the frame's
    // corners.
    picture.SetCornerRadius(cornerRadius);
    return {root, picture};
}

}  // namespace mosaria
