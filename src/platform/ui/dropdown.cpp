/*
 * Runs a dropdown whose list is built on a click and destroyed on closing. The list is a cover
 * filling the canvas, with a panel of rows on it; clicking the cover only closes it, while
 * clicking a row also sets the value. Every change of value passes through SetValueSilently, which
 * keeps index and caption in step.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace mosaria {
namespace {

constexpr float kMostRowsInView = 6.5f;
constexpr float kPadding = 16;
constexpr Color kCoverColor = Color::Black().WithAlpha(0.2f);

}  // namespace

Dropdown::Dropdown(Text& caption, const Look& look) : caption_(caption), look_(look) {}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows refer to options by index, so an open list must go before the options change.
    CloseList();
    options_ = std::move(options);
    // Fits the old index to the new options without raising the event: 5 becomes 2 when three are
    // left.
    SetValueSilently(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueSilently(index);
    // Compared after clamping, so an index that clamps to the current value raises nothing.
    if (value_ != before) OnValueChanged.Raise(value_);
}

void Dropdown::SetValueSilently(int index) {
    // The outer max comes last because an empty list makes the upper bound -1; the result is then
    // 0.
    value_ = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
    caption_.SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::OnClick(const Pointer&) {
    const auto* canvas = GetNode().FindAbove<Canvas>();
    if (!CanReact() || list_ || options_.empty() || !canvas) return;
    list_ = &canvas->GetNode().AddChild("DropdownList", [this](Node& cover) { BuildList(cover); });
}

// The list hangs below the canvas, not below this node, so it would otherwise stay open.
void Dropdown::OnHidden() {
    CloseList();
}

void Dropdown::BuildList(Node& cover) {
    cover.Fill().Add<Image>(kCoverColor);
    cover.Add<Button>().OnClicked.Subscribe(*this, &Dropdown::CloseList);

    const Rect control = GetNode().RectIn(cover);
    const auto rowCount = static_cast<float>(options_.size());
    // Ten rows of 120 give 6.5 * 120 + 32 = 812 units, three give 392.
    const float height = std::min(rowCount, kMostRowsInView) * look_.rowHeight + 2 * kPadding;
    const bool fitsBelow = control.Bottom() - height >= cover.LocalRect().Bottom();
    Node& panel = cover.AddChild("Panel").SetSize({control.width, height});
    panel.SetPivot(fitsBelow ? anchor::kTopLeft : anchor::kBottomLeft);
    panel.SetLocalPosition({control.Left(), fitsBelow ? control.Bottom() : control.Top()});
    panel.Add<Image>(look_.background, look_.cornerRadius);

    Node& view = panel.AddChild("View").Fill(Insets::All(kPadding));
    view.Add<Clip>();
    Node& rows = view.AddChild("Rows").DockTop(rowCount * look_.rowHeight);
    for (int index = 0; index < std::ssize(options_); ++index) AddRow(rows, index);
    auto& scroll = view.Add<ScrollView>(rows, Axis::Vertical);
    // Brings the chosen row to the top of the view, or as near as the scroll range allows.
    scroll.SetScrolled(std::min(value_ * look_.rowHeight, scroll.ScrollRange()));
}

void Dropdown::AddRow(Node& rows, int index) {
    Node& row = rows.AddChild(options_[index]).DockTop(look_.rowHeight, {.top = index * look_.rowHeight});
    if (index == value_) row.Add<Image>(look_.chosen, look_.cornerRadius - kPadding);
    row.AddChild("Label").Fill({.left = kPadding, .right = kPadding}).Add<Text>(options_[index], look_.text);
    row.Add<Button>().OnClicked.Subscribe(*this, [this, index] {
        CloseList();
        SetValue(index);
    });
}

void Dropdown::CloseList() {
    if (list_) list_->Destroy();
}

}  // namespace mosaria
