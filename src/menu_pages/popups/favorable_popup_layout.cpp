/*
 * Builds the rating popup from a standard frame: art, title, a row of five stars and an OK button,
 * plus two pointing fingers. Each star is a pale icon with a gold one over it, whose active state
 * is the selection itself. The stars and the button must exist before the fingers, which are
 * attached to them as children.
 */
#include "game_screen/tutorials/finger.h"
#include "menu_pages/popups/favorable_popup.h"
#include "platform/tween/tween.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kCardHeight = 1170;
constexpr Vec2 kArtSize{560, 420};
constexpr float kArtTop = 70;
// The art ends at 70 + 420 = 490 and the title at 500 + 170 = 670, so the stars, from 690, clear
// both.
constexpr float kTitleTop = 500;
constexpr float kTitleHeight = 170;

constexpr int kStarCount = 5;
constexpr float kStarPitch = 164;
constexpr Vec2 kStarSize{140};
constexpr float kStarsTop = 690;

constexpr float kFingerScale = 0.7f;
constexpr Vec2 kStarFingerOffset{0, -16};
constexpr Vec2 kOkFingerOffset{230, -10};

/// Springs up when its node is shown.
class PopIn : public Component {
    static constexpr float kFromScale = 0.4f;
    static constexpr float kSeconds = 0.25f;

    // Starts again from the small scale at each showing; OutBack overshoots full size a little
    // before settling.
    void OnShown() override { TweenScale(GetNode().SetScale(kFromScale), 1.0f, kSeconds).SetEase(Ease::OutBack); }
};

FavorableStarItem& AddStar(Node& card, int index) {
    // Centres the row on the card: indices 0 to 4 give -328, -164, 0, 164 and 328.
    const float x = (static_cast<float>(index) - (kStarCount - 1) / 2.0f) * kStarPitch;
    // The node is as wide as the pitch, 164, though the face is only 140, so neighbouring tap
    // areas meet without a gap.
    Node& node = AddNode(card, fmt::format("Star{}", index + 1), At(anchor::kTop, {x, -kStarsTop}, Vec2(kStarPitch)));
    auto& star = node.Add<FavorableStarItem>();
    star.btn = &node.Add<Button>();
    Node& face = AddIcon(node, "Face", "star_filled", palette::kMist, Sized(kStarSize)).GetNode();
    AddPressEffect(node, face);
    // Starts inactive, so a new popup counts no stars.
    star.starSelect = &AddIcon(face, "Selected", "gold_star", Color::White(), Filling()).GetNode().SetActive(false);
    star.starSelect->Add<PopIn>();
    return star;
}

Node& AddFinger(Node& target, Vec2 offset) {
    return target.AddChild("Finger", BuildFinger).SetAnchoredPosition(offset).SetScale(kFingerScale);
}

}  // namespace

void BuildFavorablePopup(Node& root) {
    auto& popup = root.Add<FavorablePopup>();
    const PopupFrame frame = MakePopup(popup, {.height = kCardHeight, .closeButton = true});
    AddNode(frame.card, "Art", At(anchor::kTop, {0, -kArtTop}, kArtSize)).Add<Image>(LoadSprite("art/puzzle_heart"));
    popup.tital = &frame.title;
    // Moves the frame's own title below the art.
    AlongTop(kTitleHeight, kTitleTop, metrics::kPopupPadding)(frame.title.GetNode());

    popup.btnOK = &AddPrimaryButton(frame.body, "OK", "OK"_loc, AlongBottom(metrics::kButtonSize.y));
    for (int index = 0; index < kStarCount; ++index) popup.starItems.push_back(&AddStar(frame.card, index));
    // Points at the last star, the fifth.
    popup.starFinger = &AddFinger(popup.starItems.back()->GetNode(), kStarFingerOffset);
    popup.okFinger = &AddFinger(popup.btnOK->GetNode(), kOkFingerOffset);
}

}  // namespace mosaria
