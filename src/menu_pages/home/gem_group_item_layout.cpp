/*
 * Builds the gem button as a card face with a diamond, the amount and a plus in a row. The root
 * carries the behaviour and takes its width from what the face asks for.
 */
#include "menu_pages/home/gem_group_item.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kGap = 16;
constexpr float kPadding = 28;
constexpr float kDiamondSize = 68;
constexpr float kPlusSize = 60;
constexpr float kPlusIconSize = 38;
constexpr float kMaxWidth = 400;

/// Passes the width that the face would like up to the button.
class WidthOfFace : public Component, public Measurable {
public:
    // Relies on the face being the root's first child and on its having a Measurable.
    Vec2 PreferredSize() override { return GetNode().Child(0).Get<Measurable>()->PreferredSize(); }
};

void BuildGemGroupItem(Node& root) {
    auto& gems = root.Add<GemGroupItem>();
    root.Add<Button>();
    Node& face = AddCard(root, "Face", Filling(), kFullyRounded);
    AddPressEffect(root, face, 0.95f);
    face.Add<LabelRow>(kGap).padding = {.left = kPadding, .right = kPadding};
    root.Add<WidthOfFace>();
    // The width follows the face up to 400, while the height stays at the touch size given in
    // AddGemGroupItem.
    root.Add<FitContent>(FitContent::Axes::Width).maxSize.x = kMaxWidth;

    AddIcon(face, "Diamond", "diamond", Color::White(), Sized(Vec2(kDiamondSize)));
    // Empty until RefrashGemCount writes the balance.
    gems.txtDiamand = &AddLabel(face, "Amount", {}, text_style::kButton, Sized({0, 0}));
    Node& plus = AddShape(face, "Plus", palette::kAccentTint, kFullyRounded, Sized(Vec2(kPlusSize))).GetNode();
    AddIcon(plus, "Icon", "plus", palette::kAccent, Sized(Vec2(kPlusIconSize)));
}

}  // namespace

GemGroupItem& AddGemGroupItem(Node& bar, Vec2 offset) {
    return *AddNode(bar, "Gems", At(anchor::kRight, offset, Vec2(metrics::kTouchSize)), BuildGemGroupItem)
                .Get<GemGroupItem>();
}

}  // namespace mosaria
