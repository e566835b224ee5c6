/*
 * Builds the chooser's page and hands its widgets to the panel. The top bar and a square picture
 * take the upper part, and a bottom group of fixed height holds the reward, the wheel or loading
 * bar, and the play button. The picture's room is what that group leaves over, so a change to
 * kBottomGroupHeight also resizes the picture.
 */
#include "game_screen/chooser/piece_count_wheel.h"
#include "game_screen/chooser/puzzle_choose_diffcult_panel.h"
#include "ui_framework/style/kit.h"
#include "ui_framework/tween/graphics_tweens.h"

namespace mosaria {
namespace {

constexpr float kPictureBorder = 18;
constexpr float kRoundButtonInset = 48;
constexpr float kRoundButtonPitch = metrics::kTouchSize + 24;

// Upwards from the bottom of the page.
constexpr float kPlayAt = 190;
// The wheel is 380 high and so reaches from 420 to 800, which leaves 60 up to the reward.
constexpr float kWheelAt = 420;
// Inside the wheel's span on purpose: ShowLoading shows either the bar or the wheel, never both.
constexpr float kLoadingAt = 620;
constexpr float kRewardAt = 860;
// The reward ends at 860 + 108 = 968, so 32 remain above it.
constexpr float kBottomGroupHeight = 1000;

constexpr Vec2 kPlaySize{760, 164};
constexpr Vec2 kRewardSize{460, 108};
constexpr Vec2 kLoadingSize{760, 28};

void AddPicture(PuzzleChooseDiffcultPanel& panel, Node& page) {
    Node& room = AddNode(page, "PictureGroup",
                         Filling({.left = metrics::kMargin,
                                  .right = metrics::kMargin,
                                  .top = metrics::kTopBarHeight,
                                  .bottom = kBottomGroupHeight + metrics::kGap}));
    Node& card = AddCard(room, "Card", Filling(), metrics::kPopupRadius);
    // The card becomes the largest square that fits into the room, whatever the shape of the
    // screen.
    card.Add<FitAspect>(FitAspect::Mode::InsideParent, 1.0f);
    // The frame's radius is smaller by the border, so that its corners run parallel to those of
    // the card around it.
    panel.imgPuzzlePicture =
        &AddPictureFrame(card, "Frame", Filling(Insets::All(kPictureBorder)), metrics::kPopupRadius - kPictureBorder)
             .picture;

    Node& group = AddNode(card, "SaveShareGroup", Filling(Insets::All(kRoundButtonInset)));
    const Vec2 size(metrics::kTouchSize);
    panel.saveShareGroup = &group;
    // One pitch to the left of the share button, which leaves 24 between the two touch areas.
    panel.savePicBtn =
        &AddIconButton(group, "SavePicBtn", "download", At(anchor::kBottomRight, {-kRoundButtonPitch, 0}, size));
    panel.sharePicBtn = &AddIconButton(group, "SharePicBtn", "share", At(anchor::kBottomRight, {0, 0}, size));
}

void AddReward(PuzzleChooseDiffcultPanel& panel, Node& bottom) {
    Node& pill = AddShape(bottom, "Reward", palette::kDiamond.WithAlpha(0.13f), kFullyRounded,
                          At(anchor::kBottom, {0, kRewardAt}, kRewardSize))
                     .GetNode();
    pill.Add<LabelRow>(16.0f).padding = {.left = 36, .right = 36};
    AddLabel(pill, "Caption", "Reward"_loc, text_style::kBody.Bold().In(palette::kQuietInk), Sized({0, 0}));
    AddIcon(pill, "Icon", "diamond", Color::White(), Sized(Vec2(72)));
    // Empty until the wheel first reports an index, when the panel writes the amount.
    panel.txtRewardCount = &AddLabel(pill, "Amount", {}, text_style::kButton, Sized({0, 0}));
    panel.objGemContent = &pill;
}

void AddBottomGroup(PuzzleChooseDiffcultPanel& panel, Node& page) {
    Node& bottom = AddNode(page, "BottomGroup", AlongBottom(kBottomGroupHeight));
    AddReward(panel, bottom);
    panel.wheel =
        AddNode(bottom, "Wheel", At(anchor::kBottom, {0, kWheelAt}, kPieceCountWheelSize), BuildPieceCountWheel)
            .Get<PieceCountWheel>();
    panel.sliderProgress = &AddProgressBar(bottom, "Loading", At(anchor::kBottom, {0, kLoadingAt}, kLoadingSize));
    // The label starts empty, because ShowChoice decides between "Play" and "Continue".
    panel.btnPlay = &AddPrimaryButton(bottom, "Play", {}, At(anchor::kBottom, {0, kPlayAt}, kPlaySize), "play");
    panel.txtButtonContent = &LabelOf(*panel.btnPlay);
}

}  // namespace

void BuildPuzzleChooseDiffcultPanel(Node& root) {
    auto& panel = root.Add<PuzzleChooseDiffcultPanel>();
    Node& page = MakePage(panel);
    root.Add<AlphaTween>().playbackTime = metrics::kPopupSeconds;
    panel.backButton = &AddTopBar(page, "How many pieces?"_loc).back;
    AddPicture(panel, page);
    AddBottomGroup(panel, page);
}

}  // namespace mosaria
