/*
 * Builds the end panel of a journey level: a sheet with a badge on its upper edge, a column with a
 * message and two buttons, and a mask. BuildPanel fills the view's pointers, and
 * AddJourneyGameOverView then fetches the component from the finished node.
 */
#include "game_screen/journey/journey_game_over_view.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kHeight = 720;
constexpr float kBadgeSize = 168;
constexpr Vec2 kMessageSize{1000, 110};
constexpr Vec2 kMoreSize{680, 132};

void AddBadge(Node& panel) {
    // Raised by half its 168 units, so the badge straddles the sheet's upper edge.
    Node& badge = AddCard(panel, "Badge", At(anchor::kTop, {0, kBadgeSize / 2}, Vec2(kBadgeSize)), kFullyRounded);
    AddShape(badge, "Disc", palette::kAccentTint, kFullyRounded, Filling(Insets::All(14)));
    AddIcon(badge, "Icon", "journey", palette::kAccent, Sized(Vec2(84)));
}

void BuildPanel(Node& panel) {
    auto& view = panel.SetActive(false).Add<JourneyGameOverView>();
    // The lower corners hang below the screen.
    AddCard(panel, "Sheet", Filling({.bottom = -2 * metrics::kPopupRadius}), metrics::kPopupRadius);
    AddBadge(panel);

    // The top inset of 84 keeps the column clear of the badge's lower half.
    Node& column = AddNode(panel, "Column", Filling({.top = kBadgeSize / 2, .bottom = 60}));
    auto& layout = column.Add<ColumnLayout>();
    layout.alignment = anchor::kCenter;
    layout.spacing = Vec2(metrics::kGap);
    view.discText = &AddLabel(column, "Message", {}, text_style::kTitle.Size(56), Sized(kMessageSize));
    view.nextLevelButton = &AddPrimaryButton(column, "NextLevel", {}, Sized(metrics::kButtonSize), "play");
    // Not a label of its own but the button's caption, so LevelTextShow writes "Level 4" onto the
    // button.
    view.levelText = &LabelOf(*view.nextLevelButton);
    view.moreBtn = &AddSecondaryButton(column, "More", "More"_loc, Sized(kMoreSize));

    // Comes after the column so that its hit area lies over the buttons while it is active.
    view.mask = &AddNode(panel, "Mask", Filling());
    view.mask->Add<HitArea>();
}

}  // namespace

JourneyGameOverView& AddJourneyGameOverView(Node& parent) {
    return *AddNode(parent, "JourneyGameOverView", AlongBottom(kHeight), BuildPanel).Get<JourneyGameOverView>();
}

}  // namespace mosaria
