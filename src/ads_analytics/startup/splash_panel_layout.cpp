/*
 * Builds the splash canvas: a gradient background, a logo whose loose piece slides in to join the
 * others, the game's name and a progress bar. The bar reaches the panel through `sliderProgress`
 * and starts both inactive and fully transparent, so the panel has to undo both before any
 * progress can be seen.
 */
#include "ads_analytics/startup/splash_panel.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kMarkSize = 640;
constexpr float kMarkRise = 330;
constexpr Vec2 kNameSize{900, 220};
constexpr float kNameRise = -110;
constexpr float kNameEm = 168;
constexpr Vec2 kBarSize{520, 18};
constexpr float kBarRise = -560;

/// Where the logo's loose piece comes from.
constexpr Vec2 kPieceEntry{70, 110};
constexpr float kPieceEntryTurn = -14;
constexpr float kPieceEntrySeconds = 0.9f;

void AddLogo(Node& root) {
    Node& mark = AddNode(root, "Logo", At(anchor::kCenter, {0, kMarkRise}, Vec2(kMarkSize)));
    AddNode(mark, "Joined", Filling()).Add<Image>(LoadSprite("logo/joined_pieces"));

    Node& piece =
        AddNode(mark, "Loose", At(anchor::kCenter, kPieceEntry, Vec2(kMarkSize))).SetRotation(kPieceEntryTurn);
    auto& image = piece.Add<Image>(LoadSprite("logo/loose_piece"), Color::White().WithAlpha(0));
    // The fade lasts half as long as the slide, 0.45 of 0.9 seconds, so the piece is opaque well
    // before it comes to rest.
    TweenAlpha(image, 1, kPieceEntrySeconds / 2);
    TweenAnchoredPosition(piece, {0, 0}, kPieceEntrySeconds).SetEase(Ease::OutCubic);
    // OutBack overshoots its target, so the piece turns slightly past upright before it settles at
    // 0.
    TweenRotation(piece, 0, kPieceEntrySeconds).SetEase(Ease::OutBack);
}

}  // namespace

void BuildSplashPanel(Node& root) {
    root.Add<Canvas>();
    auto& splash = root.Add<SplashPanel>();
    AddShape(root, "Background", Color::White(), 0, Filling()).SetGradient(palette::kPage, palette::kAccentTint);
    AddLogo(root);
    AddWordmark(root, "Name", text_style::kHeadline.Size(kNameEm), At(anchor::kCenter, {0, kNameRise}, kNameSize));

    splash.sliderProgress = &AddProgressBar(root, "Progress", At(anchor::kCenter, {0, kBarRise}, kBarSize));
    Node& bar = splash.sliderProgress->GetNode().SetActive(false);
    bar.Get<Image>()->SetColor(palette::kAccent.WithAlpha(0.16f));
    bar.Get<Group>()->SetAlpha(0);
}

}  // namespace mosaria
