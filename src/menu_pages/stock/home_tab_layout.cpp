/*
 * Builds the node tree of the home tab: a scrolling list with one section of games to continue and
 * one of random picks. A section does not get finished cards here. It gets an empty grid and a
 * function that builds a single card, which it can call for each card it needs. Both card
 * functions go through MakeCard, so the two kinds share their picture and size tag, and the
 * pointers to the changing parts are left in the card's widget.
 */
#include "menu_pages/home/main_menu_bar.h"
#include "menu_pages/stock/home_tab.h"
#include "menu_pages/stock/stock_layout.h"

namespace mosaria {
namespace {

constexpr Vec2 kCardSize{500, 500};
constexpr float kHeadingHeight = 84;
constexpr float kHeadingGap = 20;

constexpr float kTagInset = 24;
constexpr Vec2 kSizeTag{230, 80};
constexpr Vec2 kProgressTag{150, 80};
constexpr float kTagIconSize = 44;
constexpr float kTagGap = 10;
constexpr LabelStyle kTagStyle = text_style::kBody.Bold().Size(40);

// Takes the base type, so the continue card can pass its own widget and then add only what it has
// on top. The label starts without text.
void MakeCard(PlayRadomWidget& widget) {
    Node& root = widget.GetNode();
    MakeTappable(root);
    widget.icon = &AddPictureFrame(root, "View", Filling()).picture;

    Node& tag = AddShape(root, "Size", palette::kCard.WithAlpha(0.94f), kFullyRounded,
                         At(anchor::kBottomLeft, Vec2(kTagInset), kSizeTag))
                    .GetNode();
    tag.Add<LabelRow>(kTagGap);
    AddIcon(tag, "Icon", "puzzle_filled", palette::kAccent, Sized(Vec2(kTagIconSize)));
    widget.puzzleSettingLabel = &AddLabel(tag, "Label", {}, kTagStyle, Sized({0, 0}));
}

void BuildRandomCard(Node& root) {
    MakeCard(root.Add<PlayRadomWidget>());
}

void BuildContinueCard(Node& root) {
    auto& widget = root.Add<ContinuePlayingWidget>();
    MakeCard(widget);
    // The inset is negative in x because this tag hangs from the right edge. On a card 500 wide it
    // spans 326 to 476, while the size tag spans 24 to 254, so the two do not meet.
    Node& tag = AddShape(root, "Progress", palette::kAccent, kFullyRounded,
                         At(anchor::kBottomRight, {-kTagInset, kTagInset}, kProgressTag))
                    .GetNode();
    widget.progressLabel = &AddLabel(tag, "Label", {}, kTagStyle.In(palette::kCard), Filling());
}

// Section has to have a widgetsParent member. The section is returned because the member that
// takes the card function has a different name in each section type.
template <class Section>
Section& AddSection(Node& list, std::string name, const Wording& heading) {
    Node& root = list.AddChild(std::move(name));
    auto& column = root.Add<ColumnLayout>();
    column.fillWidth = true;
    column.spacing = Vec2(kHeadingGap);
    root.Add<FitContent>(FitContent::Axes::Height);
    AddLabel(root, "Heading", heading, text_style::kButton.Left(), Sized({0, kHeadingHeight}));

    auto& section = root.Add<Section>();
    section.widgetsParent = &AddCardGrid(root, "Cards", kCardSize);
    return section;
}

}  // namespace

void BuildHomeTab(Node& root) {
    Node& list = MakeListTab(root.Add<HomeTab>(), true, {});
    // MakeListTab has to run first, as it creates the title bar that this path finds. The result
    // is dereferenced at once, so the path must keep matching the node names.
    AddLogoMark(*root.FindChild("SafeArea/TitleBar"));
    AddSection<ContinuePlayingSection>(list, "ContinuePlaying", "Continue Playing"_loc).continueWidgetPrefab =
        BuildContinueCard;
    AddSection<PickRandomSection>(list, "PickRandom", "Random Picks"_loc).playRandomPrefab = BuildRandomCard;
}

}  // namespace mosaria
