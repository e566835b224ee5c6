/*
 * Builds the toast's nodes: a root that carries the popup and the Group that it fades, and a
 * bubble that takes its size from the text.
 */
#include "ui_framework/menu/toast_popup.h"
#include "ui_framework/style/kit.h"
#include "ui_framework/tween/transform_tweens.h"

namespace mosaria {

namespace {

/// Above a tray of two rows and the buttons of a reward, and below most popups.
constexpr Vec2 kBubbleAnchor{0.5f, 0.305f};
constexpr Insets kBubblePadding{.left = 64, .right = 64, .top = 36, .bottom = 36};
constexpr float kBubbleRadius = 64;
// The bubble's side padding comes on top, so it grows to at most 900 + 64 + 64 = 1028.
constexpr float kMaxTextWidth = 900;

}  // namespace

void BuildToastPopup(Node& root) {
    auto& toast = root.Fill().Add<ToastPopup>();
    toast.closePreviousWhenOpened = false;
    root.Add<Group>();

    Node& bubble = root.AddChild("Bubble").SetAnchors(kBubbleAnchor);
    bubble.Add<Image>(palette::kInk.WithAlpha(0.94f), kBubbleRadius);
    bubble.Add<ColumnLayout>().padding = kBubblePadding;
    bubble.Add<FitContent>(FitContent::Axes::Both);

    auto& appearance = bubble.Add<ScaleTween>();
    appearance.from = Vec2(0.85f);
    appearance.playbackTime = 0.22f;
    // OutBack runs a little past the final scale before it settles, which gives the bubble its
    // pop.
    appearance.SetEase(Ease::OutBack);
    toast.appearance = &appearance;

    toast.txtContent = &AddLabel(bubble, "Text", {}, text_style::kBody.In(palette::kCard).Bold().Wrapped(),
                                 Sized({kMaxTextWidth, 60}));
    // Only the width has a limit, so a longer text wraps and makes the bubble higher.
    toast.txtContent->GetNode().Add<FitContent>(FitContent::Axes::Both).maxSize.x = kMaxTextWidth;
}

}  // namespace mosaria
