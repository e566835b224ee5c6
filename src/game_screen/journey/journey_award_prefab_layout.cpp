/*
 * Turns a given node into a postcard by stacking the picture, the plain border, the frame picture
 * and the date stamp on a paper card. MakePostcard wires these into the JourneyAwardPrefab it
 * adds, whose Init fills them later.
 */
#include "game_screen/journey/journey_award_prefab.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kCornerRadius = 18;
constexpr float kPlainBorder = 38;
/// Keeps the picture's edge from showing around its frame.
constexpr float kPictureInset = 8;
constexpr Color kPaper = Color::Rgb(0xFFFDF6);
constexpr Vec2 kDateSize{330, 84};
constexpr Vec2 kDateOffset{68, 68};

}  // namespace

JourneyAwardPrefab& MakePostcard(Node& node, bool isTappable) {
    auto& postcard = node.SetSize(kPostcardSize).Add<JourneyAwardPrefab>();
    Node& card = AddCard(node, "Card", Filling(), kCornerRadius, kPaper);
    // Otherwise the button stays null, and Init then connects no click.
    if (isTappable) postcard.button = &MakeTappable(card);

    // On the 880 by 660 card, the inset of 8 on each side leaves 864 by 644 for the view.
    postcard.rawImage = &AddPictureFrame(card, "View", Filling(Insets::All(kPictureInset)), kCornerRadius).picture;
    Image& border = AddShape(card, "PlainFrame", kPaper, kCornerRadius, Filling());
    border.SetOutline(kPlainBorder);
    // Kept as a node of its own because ShowFrame switches it off when a frame arrives and on
    // again without one.
    postcard.defFrame = &border.GetNode();
    postcard.frameImage = &AddNode(card, "Frame", Filling()).Add<RawImage>();
    postcard.frameImage->SetCornerRadius(kCornerRadius);

    Node& stamp =
        AddShape(card, "Date", kPaper.WithAlpha(0.9f), kFullyRounded, At(anchor::kBottomLeft, kDateOffset, kDateSize))
            .GetNode();
    postcard.timeText =
        &AddLabel(stamp, "Label", {}, text_style::kBody.Bold().Size(48), Filling({.left = 20, .right = 20}));
    return postcard;
}

}  // namespace mosaria
