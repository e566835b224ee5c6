/*
 * Builds the card that LastProgress moves, with the cover at the left, the play sign at the right
 * and the words between them. The insets of the words are derived from the sizes of their
 * neighbours, so a changed size carries through.
 */
#include "menu_pages/home/last_progress.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr Vec2 kCardSize{720, 224};
constexpr float kCardRadius = 48;
constexpr float kPadding = 24;
// 224 less 24 above and below leaves a cover of 176.
constexpr float kCoverSize = kCardSize.y - 2 * kPadding;
constexpr float kCoverRadius = 28;
constexpr float kTextGap = 30;
constexpr float kTitleHeight = 72;
constexpr float kLineHeight = 48;
constexpr float kPercentWidth = 104;
constexpr float kBarHeight = 16;
/// The card floats over pictures, not over the page.
constexpr Color kDeepShadow = palette::kInk.WithAlpha(0.35f);

}  // namespace

void BuildLastProgress(Node& root) {
    // Inactive from the start; LastProgress::Show turns it on.
    auto& card = root.SetActive(false).Add<LastProgress>();
    root.SetAnchors(anchor::kBottomRight).SetSize(kCardSize);
    // The offsets add half the card's size, 360 and 112, because they place its centre.
    // LastProgress needs x to be negative, as it mirrors it to find the place out of sight.
    root.SetAnchoredPosition({-metrics::kMargin / 2 - kCardSize.x / 2, metrics::kGap + kCardSize.y / 2});
    root.Add<HitArea>();
    Node& face = AddCard(root, "Face", Filling(), kCardRadius);
    // Depends on AddCard giving the face a child of this name with an Image.
    face.FindChild("Shadow")->Get<Image>()->SetColor(kDeepShadow);
    AddPressEffect(root, face, 0.97f);

    card.cover =
        &AddPictureFrame(face, "Cover", At(anchor::kLeft, {kPadding, 0}, Vec2(kCoverSize)), kCoverRadius).picture;
    Node& play = AddShape(face, "Play", palette::kAccent, kFullyRounded,
                          At(anchor::kRight, {-kTextGap, 0}, Vec2(metrics::kTouchSize)))
                     .GetNode();
    AddIcon(play, "Icon", "play", palette::kCard, Sized(Vec2(metrics::kIconSize)));

    // The left inset is 24 + 176 + 30 = 230. Above and below, 48 each leave a height of 128,
    // enough for the title's 72 and the line's 48 with 8 between them.
    Node& words = AddNode(face, "Words",
                          Filling({.left = kPadding + kCoverSize + kTextGap,
                                   .right = metrics::kTouchSize + 2 * kTextGap,
                                   .top = 2 * kPadding,
                                   .bottom = 2 * kPadding}));
    AddLabel(words, "Title", "Continue"_loc, text_style::kButton.Left(), AlongTop(kTitleHeight));
    Node& line = AddNode(words, "Progress", AlongBottom(kLineHeight));
    card.progressText = &AddLabel(line, "Percent", {}, text_style::kCaption.Bold().Right(),
                                  At(anchor::kRight, {0, 0}, {kPercentWidth, kLineHeight}));
    // (48 - 16) / 2 = 16 above and below centres the bar in its line. Its right inset keeps it
    // clear of the percentage.
    const float barInset = (kLineHeight - kBarHeight) / 2;
    card.progressBar =
        &AddProgressBar(line, "Bar", Filling({.right = kPercentWidth, .top = barInset, .bottom = barInset}));
}

}  // namespace mosaria
