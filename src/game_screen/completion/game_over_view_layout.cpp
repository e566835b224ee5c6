/*
 * Lays out the end panel: a card with two recommended pictures at the top, the button back to the
 * menu below, and a touch mask over both. The panel and its pictures start hidden, and
 * GameOverView brings them up.
 */
#include "game_screen/completion/game_over_view.h"
#include "game_screen/completion/recommend_item.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kHeight = 870;
// The heading and a picture take 124 + 440 = 564 of the 604, which leaves 40 for the gap under the
// row.
constexpr Vec2 kCardSize{1000, 604};
constexpr float kHeadingHeight = 124;
constexpr float kPictureSide = 440;
constexpr float kMoreFromBottom = 72;
constexpr float kPlayBadgeSize = 92;
constexpr float kPlayBadgeInset = 20;

RecommendItem& AddRecommendItem(Node& row, std::string name) {
    const PictureFrame frame = AddPictureFrame(row, std::move(name), Sized(Vec2(kPictureSide)));
    Node& badge =
        AddCard(frame.root, "PlayBadge",
                At(anchor::kBottomRight, {-kPlayBadgeInset, kPlayBadgeInset}, Vec2(kPlayBadgeSize)), kFullyRounded);
    AddIcon(badge, "Icon", "play", palette::kAccent, Sized(Vec2(kPlayBadgeSize / 2)));

    // Hidden from the start, since Recommend skips a place for which no picture was found.
    auto& item = frame.root.SetActive(false).Add<RecommendItem>();
    item.button = &MakeTappable(frame.root);
    item.mPicture = &frame.picture;
    item.mEmptyIcon = frame.root.FindChild("Placeholder");
    return item;
}

void AddRecommendations(GameOverView& view) {
    Node& area = AddNode(view.GetNode(), "Recommendations", At(anchor::kTop, {0, 0}, kCardSize));
    view.bg = &AddCard(area, "Card", Filling(), metrics::kPopupRadius);
    AddLabel(*view.bg, "Heading", "You may also like"_loc, text_style::kButton,
             AlongTop(kHeadingHeight, 0, metrics::kGap));

    // The row is a sibling of the card and not its child, so one picture can still show when
    // GameOverView hides the card for want of a second.
    Node& row = AddNode(area, "Items", AlongBottom(kPictureSide, metrics::kGap));
    auto& layout = row.Add<RowLayout>();
    layout.alignment = anchor::kCenter;
    layout.spacing = Vec2(metrics::kGap);
    view.recommendItems = {&AddRecommendItem(row, "First"), &AddRecommendItem(row, "Second")};
}

void BuildPanel(Node& panel) {
    auto& view = panel.SetActive(false).Add<GameOverView>();
    AddRecommendations(view);
    view.moreBtn = &AddPrimaryButton(panel, "More", "More"_loc,
                                     At(anchor::kBottom, {0, kMoreFromBottom}, metrics::kButtonSize), "grid");
    // Added last, so that it lies over the pictures and the button and takes their touches until
    // SetMaskShow(false).
    view.mask = &AddNode(panel, "Mask", Filling());
    view.mask->Add<HitArea>();
}

}  // namespace

GameOverView& AddGameOverView(Node& parent) {
    return *AddNode(parent, "GameOverView", AlongBottom(kHeight), BuildPanel).Get<GameOverView>();
}

}  // namespace mosaria
