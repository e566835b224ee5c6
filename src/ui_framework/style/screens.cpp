/*
 * Sets up the shells of pages, tabs and popups, and the bars and empty states that go inside them.
 * The Make functions stretch the screen's root over its parent, decide whether it starts active,
 * and give back the node or parts to fill. A popup is built in layers: MakeBarePopup adds the fade
 * and the backdrop, MakePopup lays the card over them, and SpringWithPopup ties the card's scale
 * to the progress of that same fade.
 */
#include "ui_framework/style/screens.h"

#include "ui_framework/fit/safe_area.h"
#include "ui_framework/menu/popup_menu.h"
#include "ui_framework/style/surfaces.h"
#include "ui_framework/tween/graphics_tweens.h"
#include "ui_framework/tween/transform_tweens.h"

namespace mosaria {

namespace {

constexpr float kHiddenPopupScale = 0.86f;
/// Leaves the corner to the close button.
constexpr float kPopupTitleInset = 180;
constexpr float kPopupTitleDrop = 44;
constexpr float kPopupBodyGap = 56;

/// Leaves room for a button at either end, or for a counter and a button on the right.
constexpr float kTopBarTitleInset = 200;
constexpr float kTitleBarToolsWidth = 500;

constexpr Vec2 kEmptyStateSize{860, 700};
constexpr float kEmptyDiscSize = 280;
constexpr float kEmptyIconSize = 132;
constexpr float kEmptyMessageHeight = 190;
constexpr Vec2 kEmptyActionSize{600, 136};

Node& CoverParent(MenuOverlay& screen) {
    Node& root = screen.GetNode().Fill();
    root.Add<Group>();
    return root;
}

// Two columns, one inside the other: the body grows with what is added to it, and the card grows
// with the body plus `padding`. The card's title must ignore layout, or the outer column would
// stack it above the body.
void FitCardToBody(Node& card, Node& body, Insets padding) {
    auto& outer = card.Add<ColumnLayout>();
    outer.fillWidth = true;
    outer.padding = padding;
    card.Add<FitContent>(FitContent::Axes::Height);

    auto& column = body.Add<ColumnLayout>();
    column.fillWidth = true;
    column.spacing = Vec2(kPopupBodyGap);
    body.Add<FitContent>(FitContent::Axes::Height);
}

}  // namespace

Node& AddSafeArea(Node& root) {
    Node& safeArea = root.AddChild("SafeArea").Fill();
    safeArea.Add<SaveAreaAutoFit>();
    return safeArea;
}

Node& MakePage(MenuOverlay& page, Color background) {
    // Reads `isDefault` from the page, so it has to be set before this call; MakeTab takes it as
    // an argument instead.
    Node& root = CoverParent(page).SetActive(page.isDefault);
    root.Add<Image>(background).SetHitTarget(true);
    return AddSafeArea(root);
}

Node& MakeTab(MenuOverlay& tab, bool isDefault, float barHeight) {
    tab.isDefault = isDefault;
    Node& root = CoverParent(tab).SetActive(isDefault);
    AddSlide(root);
    return AddSafeArea(root).Fill({.bottom = barHeight});
}

Node& MakeBarePopup(MenuOverlay& popup, Color backdrop) {
    popup.closePreviousWhenOpened = false;
    Node& root = CoverParent(popup).SetActive(false);
    // SpringWithPopup looks this up as the root's TweenBase, so it should stay the first tween
    // there.
    auto& fade = root.Add<AlphaTween>();
    fade.playbackTime = metrics::kPopupSeconds;
    fade.SetEase(Ease::OutCubic);

    Image& dim = AddShape(root, "Backdrop", backdrop, 0, Filling());
    dim.SetHitTarget(true);
    return dim.GetNode();
}

void SpringWithPopup(MenuOverlay& popup, Node& node) {
    // Needs the fade from MakeBarePopup, so call that first.
    TweenBase* fade = popup.GetNode().Get<TweenBase>();
    fade->onProgress.Subscribe(CenterPivot(node), [fade, &node](float progress) {
        const bool isOpening = fade->playbackDirection == PlaybackDirection::FORWARD;
        // Opening, OutBack carries the scale a little past 1 before it settles. Closing follows
        // the progress directly: at 0.5 the scale is 0.93.
        node.SetScale(Lerp(kHiddenPopupScale, 1.0f, isOpening ? Eased(Ease::OutBack, progress) : progress));
    });
}

PopupFrame MakePopup(MenuOverlay& popup, const PopupOptions& options) {
    Node& backdrop = MakeBarePopup(popup);
    Node& card =
        AddShape(popup.GetNode(), "Card", palette::kCard, metrics::kPopupRadius, Sized({options.width, options.height}))
            .GetNode();
    // Keeps a tap on the card from reaching the backdrop behind it, where a Button may close the
    // popup.
    card.Get<Image>()->SetHitTarget(true);
    SpringWithPopup(popup, card);

    const float titleInset = options.closeButton ? kPopupTitleInset : metrics::kPopupPadding;
    // Inset equally on both sides, so the title stays centred on the card even when only the right
    // corner holds a button. The 44 taken off above and below centres it in the title's height
    // too.
    Text& title = AddLabel(card, "Title", options.title, text_style::kTitle.Wrapped(),
                           AlongTop(metrics::kPopupTitleHeight - 2 * kPopupTitleDrop, kPopupTitleDrop, titleInset));
    title.GetNode().Add<IgnoreLayout>();

    Insets padding = Insets::All(metrics::kPopupPadding);
    padding.top = metrics::kPopupTitleHeight;
    // For a card of fixed height this fill is final. For a fitted one, the card's column takes
    // over with the same padding.
    Node& body = card.AddChild("Body").Fill(padding);
    if (options.height == PopupOptions::kFitContent) FitCardToBody(card, body, padding);

    // Only a PopupMenu is told about the close button and which node to put it on.
    if (auto* menu = dynamic_cast<PopupMenu*>(&popup)) {
        menu->mEnableCloseButton = options.closeButton;
        menu->closeButtonPlace = &card;
    }
    return {backdrop, card, title, body};
}

PositionTween& AddSlide(Node& node) {
    auto& slide = node.Add<PositionTween>();
    // Read by the canvas or tab that slides; the time is shared, so that they move alike.
    slide.playbackTime = metrics::kSlideSeconds;
    // A symmetric curve, so that a slide which is turned round half-way does not jump.
    slide.SetEase(Ease::InOutCubic);
    return slide;
}

TopBar AddTopBar(Node& parent, const Wording& title) {
    // The title's insets are equal, which keeps it centred on the bar although there is a button
    // on the left only.
    Node& bar = AddNode(parent, "TopBar", AlongTop(metrics::kTopBarHeight));
    return {bar,
            AddLabel(bar, "Title", title, text_style::kTitle,
                     Filling({.left = kTopBarTitleInset, .right = kTopBarTitleInset})),
            AddIconButton(bar, "Back", "back", At(anchor::kLeft, {metrics::kMargin, 0}, Vec2(metrics::kTouchSize)))};
}

Node& AddTitleBar(Node& parent, const Wording& title) {
    Node& bar = AddNode(parent, "TitleBar", AlongTop(metrics::kTopBarHeight));
    AddLabel(bar, "Title", title, text_style::kHeadline.Left(),
             Filling({.left = metrics::kMargin, .right = kTitleBarToolsWidth}));
    return bar;
}

EmptyState AddEmptyState(Node& parent, std::string name, std::string_view icon, const Wording& message,
                         const Wording& action) {
    Node& root = AddNode(parent, std::move(name), Sized(kEmptyStateSize));
    Node& disc =
        AddShape(root, "Disc", palette::kAccentTint, kFullyRounded, At(anchor::kTop, {0, 0}, Vec2(kEmptyDiscSize)))
            .GetNode();
    AddIcon(disc, "Icon", icon, palette::kAccent, Sized(Vec2(kEmptyIconSize)));
    // The parts have fixed places in the height of 700: the disc ends at 280, the message ends at
    // 470 plus the gap, and the button starts at 564. Leaving the button out therefore moves
    // nothing else.
    Text& label = AddLabel(root, "Message", message, text_style::kBody.In(palette::kQuietInk).Wrapped(),
                           AlongTop(kEmptyMessageHeight, kEmptyDiscSize + metrics::kGap));
    Button* button = action.text.empty()
                         ? nullptr
                         : &AddPrimaryButton(root, "Action", action, At(anchor::kBottom, {0, 0}, kEmptyActionSize));
    return {root, label, button};
}

EmptyState AddTryAgainState(Node& parent, std::string name) {
    // The action has words, so the `action` given back is not null here.
    return AddEmptyState(parent, std::move(name), "offline", "No network, please check!"_loc, "Try again"_loc);
}

}  // namespace mosaria
