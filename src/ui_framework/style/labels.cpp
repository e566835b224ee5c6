/*
 * Builds texts and icons, and the row that centres them side by side. The text builders all go
 * through AddLabel, which makes a text follow the language only when its wording is a key.
 * LabelRow calls Measure both to report its preferred width and to arrange itself, so the two
 * agree on which children count and on the room that padding and gaps take.
 */
#include "ui_framework/style/labels.h"

#include "localisation/localized_text.h"

namespace mosaria {

namespace {

constexpr std::string_view kGameName = "Mosaria";
constexpr std::string_view kWordmarkFace = "Quicksand";

/// The size of an icon beside a text, in ems.
constexpr float kInlineIconSize = 1.3f;

bool HasOwnColors(std::string_view icon) {
    return icon == "diamond" || icon == "gold_star";
}

struct RowWidths {
    float labels = 0;
    float rest = 0;
};

RowWidths Measure(const LabelRow& row) {
    // Starts one gap short, because the loop adds a gap for each child and n children have n - 1
    // gaps between them. With no padding, a gap of 10, an icon of 50 and a label of 120, `rest` is
    // -10 + 10 + 50 + 10 = 60. An empty row can come out negative, so PreferredSize stops at 0.
    RowWidths widths{.rest = row.padding.left + row.padding.right - row.spacing.x};
    for (const Node* child : row.GetNode().Children()) {
        if (!child->IsActive() || child->Get<IgnoreLayout>()) continue;
        widths.rest += row.spacing.x;
        if (auto* label = child->Get<Text>())
            widths.labels += label->PreferredSize().x;
        else
            widths.rest += child->Size().x;
    }
    return widths;
}

}  // namespace

Text& AddLabel(Node& parent, std::string name, const Wording& wording, const TextStyle& style,
               const Placement& placement) {
    Node& node = AddNode(parent, std::move(name), placement);
    auto& label = node.Add<Text>(wording.text, style);
    if (wording.isKey) node.Add<LocalizedText>();
    return label;
}

Text& AddWordmark(Node& parent, std::string name, const TextStyle& style, const Placement& placement) {
    // An empty wording is no key, so no LocalizedText is added to the label that will carry the
    // name.
    return ShowWordmark(AddLabel(parent, std::move(name), {}, style, placement));
}

Text& ShowWordmark(Text& label) {
    label.SetText(std::string(kGameName));
    // Where a language's letters set the whole text in another face, the name would change with them.
    label.SetFont(std::string(kWordmarkFace));
    return label;
}

Text& AddParagraph(Node& parent, std::string name, const Wording& wording) {
    Text& label =
        AddLabel(parent, std::move(name), wording, text_style::kBody.In(palette::kQuietInk).Wrapped(), AlongTop(0));
    label.GetNode().Add<FitContent>(FitContent::Axes::Height);
    return label;
}

SpritePtr IconSprite(std::string_view icon) {
    return LoadSprite("icons/" + std::string(icon));
}

Image& AddIcon(Node& parent, std::string name, std::string_view icon, Color tint, const Placement& placement) {
    // White leaves the drawing's own colours as they are, while the alpha still lets it fade.
    const Color color = HasOwnColors(icon) ? Color::White().WithAlpha(tint.a) : tint;
    auto& image = AddNode(parent, std::move(name), placement).Add<Image>(IconSprite(icon), color);
    image.SetFit(Image::Fit::Contain);
    return image;
}

LabelRow::LabelRow(float gap) {
    spacing = Vec2(gap);
    alignment = anchor::kCenter;
}

Vec2 LabelRow::PreferredSize() {
    const RowWidths widths = Measure(*this);
    return {std::max(widths.labels + widths.rest, 0.0f), RowLayout::PreferredSize().y};
}

void LabelRow::Arrange() {
    const RowWidths widths = Measure(*this);
    // The labels give way in proportion, and the icons keep their size. In a row of 270 with
    // `rest` 70, labels of 300 and 100 get a share of 0.5 and become 150 and 50. The clamp keeps a
    // label from growing past its text or going below zero, and a row without text skips the
    // division.
    const float share = widths.labels > 0 ? Clamp01((GetNode().Size().x - widths.rest) / widths.labels) : 1;
    for (Node* child : GetNode().Children()) {
        auto* label = child->Get<Text>();
        if (label && !child->Get<IgnoreLayout>())
            child->SetSize({label->PreferredSize().x * share, GetNode().Size().y});
    }
    // Comes last, since the base class places the children by the sizes set above.
    RowLayout::Arrange();
}

DiamondAmount AddDiamondAmount(Node& parent, std::string name, const TextStyle& style, const Placement& placement) {
    Node& root = AddNode(parent, std::move(name), placement);
    root.Add<LabelRow>(style.size / 4);
    Image& icon = AddIcon(root, "Diamond", "diamond", Color::White(), Sized(Vec2(style.size * kInlineIconSize)));
    // The label can start at no size at all, because LabelRow sets its width and height when it
    // arranges.
    return {root, icon.GetNode(), AddLabel(root, "Amount", {}, style, Sized({0, 0}))};
}

}  // namespace mosaria
