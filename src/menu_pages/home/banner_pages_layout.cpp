/*
 * Builds the daily and the collection banner on a common card: a picture frame with a blank
 * gradient cover, a scrim and a title along the bottom. The card is the first child of each root
 * and is made tappable, which is where the views look for their Button. The daily banner adds a
 * calendar leaf and a play label, the collection banner a badge and an arrow. A separate layout
 * rule keeps the height of a list row in step with its width.
 */
#include "menu_pages/home/banner_pages.h"
#include "menu_pages/home/picture_overlays.h"

namespace mosaria {
namespace {

constexpr float kAspect = 1.85f;
constexpr float kMaxHeight = 760;
constexpr float kRadius = 48;
constexpr float kInset = 40;

constexpr float kTitleHeight = 104;
constexpr float kTitleRoomForAction = 340;
// The title leaves 340 free at the right: 270 for this widest action, its inset of 40, and 30
// between them.
constexpr Vec2 kPlaySize{270, kTitleHeight};
constexpr float kActionIconSize = 48;

constexpr Vec2 kLeafSize{200, 196};
constexpr float kLeafRadius = 32;
constexpr float kLeafHeadHeight = 68;
constexpr float kLeafTextInset = 12;

/// The blank cover darkens downwards.
constexpr Color kBlankBottom = Color::Rgb(0x6FAF8C);

// Sets the row's height again at each arrangement, so the banner keeps its proportions when the
// width changes.
class BannerHeight : public LayoutRule {
public:
    explicit BannerHeight(float extraHeight) : extraHeight_(extraHeight) {}

    void Arrange() override {
        const float width = GetNode().Size().x - 2 * metrics::kMargin;
        // If 1000 is left between the margins, the height is 1000 / 1.85, about 540. The cap of
        // 760 takes over from a width of 1406; the extra height is added after the cap.
        GetNode().SetHeight(std::min(width / kAspect, kMaxHeight) + extraHeight_);
    }

private:
    float extraHeight_;
};

PictureFrame AddBannerCard(Node& root) {
    const PictureFrame card =
        AddPictureFrame(root, "Card", Filling({.left = metrics::kMargin, .right = metrics::kMargin}), kRadius);
    MakeTappable(card.root);
    Image& blank = *card.root.Get<Image>();
    blank.SetColor(Color::White());
    blank.SetGradient(palette::kBlankCover, kBlankBottom);
    // Looked up by name, so this relies on AddPictureFrame giving the card a child called
    // "Placeholder".
    card.root.FindChild("Placeholder")->Get<Image>()->SetColor(palette::kCard.WithAlpha(0.7f));
    AddScrim(card.root, kRadius);
    return card;
}

Text& AddTitle(Node& card, const Wording& wording) {
    return AddLabel(card, "Title", wording, text_style::kTitle.Size(72).In(palette::kCard).Left(), [](Node& title) {
        title.DockBottom(kTitleHeight, {.left = kInset + 8, .right = kTitleRoomForAction, .bottom = kInset});
    });
}

/// Only looks like a button: the whole banner is one.
Node& AddAction(Node& card, Vec2 size) {
    // The offset is negative in x and positive in y, which moves the shape in from the right and
    // up from the bottom.
    return AddShape(card, "Action", palette::kCard, kFullyRounded, At(anchor::kBottomRight, {-kInset, kInset}, size))
        .GetNode();
}

void AddCalendarLeaf(LibraryPageDailyItemView& view, Node& parent) {
    Node& leaf = AddCard(parent, "Leaf", At(anchor::kTopLeft, {kInset, -kInset}, kLeafSize), kLeafRadius);
    Node& head = AddNode(leaf, "Head", AlongTop(kLeafHeadHeight));
    head.Add<Clip>();
    // The band reaches 32, its own corner radius, below the head and is clipped there. Only its
    // upper corners look rounded, and it meets the day's part of the leaf in a straight edge.
    AddShape(head, "Band", palette::kAccent, kLeafRadius, Filling({.bottom = -kLeafRadius}));
    view.mMonthText =
        &AddLabel(head, "Month", {}, kBadgeText.Size(34), Filling({.left = kLeafTextInset, .right = kLeafTextInset}));
    // Starts 6 above the lower edge of the head, at 62, which raises the centred number a little.
    view.mDayText = &AddLabel(leaf, "Day", {}, text_style::kHeadline.Size(92), Filling({.top = kLeafHeadHeight - 6}));
}

}  // namespace

void BuildDailyBanner(Node& root) {
    auto& view = root.Add<LibraryPageDailyItemView>();
    const auto [card, picture] = AddBannerCard(root);
    view.mImageSelect = &picture;
    AddTitle(card, "Daily Puzzle"_loc);

    // Starts inactive and is switched on by ShowDate, so the leaf and the play label appear
    // together once the view has a record.
    view.details = &AddNode(card, "Details", Filling()).SetActive(false);
    AddCalendarLeaf(view, *view.details);
    Node& play = AddAction(*view.details, kPlaySize);
    play.Add<LabelRow>(12.0f).padding = {.left = 24, .right = 32};
    AddIcon(play, "Icon", "play", palette::kAccent, Sized(Vec2(kActionIconSize)));
    AddLabel(play, "Label", "Play"_loc, text_style::kBody.Bold().In(palette::kAccent), Sized({0, 0}));
}

void BuildCollectionBanner(Node& root) {
    auto& view = root.Add<LibraryPageCategoryItemView>();
    const auto [card, picture] = AddBannerCard(root);
    view.mImageSelect = &picture;
    // Left blank here; SetItemData writes the collection's name into it.
    view.mNameText = &AddTitle(card, {});

    Node& kind = AddBadge(card, "Kind", anchor::kTopLeft, palette::kCard.WithAlpha(0.92f));
    kind.SetAnchoredPosition({kInset, -kInset});
    AddBadgeLabel(kind, "Collections"_loc, palette::kAccent);
    // A square of 104 with full rounding makes this action a circle.
    AddIcon(AddAction(card, Vec2(kTitleHeight)), "Icon", "chevron_right", palette::kAccent,
            Sized(Vec2(metrics::kIconSize)));
}

void FitBannerHeight(Node& row, float extraHeight) {
    row.Add<BannerHeight>(extraHeight);
}

}  // namespace mosaria
