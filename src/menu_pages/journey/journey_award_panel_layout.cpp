/*
 * Builds the postcard gallery and stores in the panel the nodes that it works with later. The page
 * holds the grid, the top bar and the notice for an empty gallery. The detail view is added to the
 * root after them, so that it lies over the gallery, and starts hidden until the panel opens a
 * postcard.
 */
#include "game_screen/journey/journey_award_prefab.h"
#include "game_screen/rewards/celebration.h"
#include "menu_pages/journey/journey_award_panel.h"
#include "ui_framework/fit/manual_grid_layout_controller.h"
#include "ui_framework/style/kit.h"
#include "ui_framework/tween/graphics_tweens.h"

namespace mosaria {
namespace {

constexpr float kDetailScale = 1.2f;
// The panel hides the view 0.1 seconds after the fade out begins, so a longer fade needs a longer
// wait there too.
constexpr float kDetailFadeSeconds = 0.1f;
constexpr Vec2 kActionSize{480, 148};

ManualGridLayoutController& AddGrid(Node& page) {
    // The inset at the top keeps the postcards clear of the bar that is added to the page later.
    ScrollView& view = AddScrollView(page, "Postcards", Axis::Vertical, Filling({.top = metrics::kTopBarHeight}));
    auto& grid = view.GetNode().Add<ManualGridLayoutController>();
    grid.scrollViewport = &view.Viewport();
    grid.content = &view.Content();
    grid.itemTemplate = [](Node& cell) { MakePostcard(cell.SetName("Postcard"), /*isTappable=*/true); };
    grid.baseItemWidth = kPostcardSize.x;
    grid.baseItemHeight = kPostcardSize.y;
    grid.horizontalSpacing = grid.verticalSpacing = metrics::kGap;
    grid.paddingLeft = grid.paddingRight = grid.paddingBottom = metrics::kMargin;
    return grid;
}

void AddDetailView(JourneyAwardPanel& panel, Node& root) {
    Node& view = AddNode(root, "Detail", Filling()).SetActive(false);
    panel.detailView = &view;
    view.Add<Group>();
    // The backdrop takes the touches, so that they do not reach the postcards beneath it.
    view.Add<Image>(celebration::kNight).SetHitTarget(true);
    panel.tweenBase = &view.Add<AlphaTween>();
    panel.tweenBase->playbackTime = kDetailFadeSeconds;

    Node& card = AddNode(view, "Postcard", At(anchor::kCenter, {0, 60}, kPostcardSize));
    panel.awardPrefab = &MakePostcard(card);
    // The card grows with the fade, from 1.2 * 0.9 = 1.08 at progress 0 to 1.2 at progress 1.
    panel.tweenBase->onProgress.Subscribe(
        card, [&card](float progress) { card.SetScale(kDetailScale * Lerp(0.9f, 1.0f, progress)); });

    panel.journeyTital = &AddLabel(view, "Title", {}, text_style::kHeadline.In(palette::kCard),
                                   At(anchor::kCenter, {0, 590}, {1056, 130}));
    // Centres 264 to either side and a width of 480 leave a gap of 48 between the two buttons.
    panel.saveBtn =
        &AddSecondaryButton(view, "Save", "Save"_loc, At(anchor::kCenter, {-264, -500}, kActionSize), "download");
    panel.shareBtn =
        &AddPrimaryButton(view, "Share", "Share"_loc, At(anchor::kCenter, {264, -500}, kActionSize), "share");
    panel.closeDetailBtn = &AddIconButton(view, "Close", "close", At(anchor::kCenter, {0, -740}, Vec2(136)),
                                          {palette::kCard.WithAlpha(0.16f), palette::kCard});
}

}  // namespace

void BuildJourneyAwardPanel(Node& root) {
    auto& panel = root.Add<JourneyAwardPanel>();
    Node& page = MakePage(panel);
    panel.awardGrid = &AddGrid(page);
    panel.closeBtn = &AddTopBar(page, "Postcards"_loc).back;
    panel.empty = &AddEmptyState(page, "Empty", "postcard", "Play the Journey to collect postcards"_loc).root;
    AddDetailView(panel, root);
}

}  // namespace mosaria
