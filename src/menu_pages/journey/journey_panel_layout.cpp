/*
 * Builds the journey tab and gives JourneyPanel the nodes and templates that it needs. The notices
 * for a locked and a loading journey lie in the tab's page, while the map, with its header and
 * play button, is a view of its own over the whole root. The road comes in two stacks, one of
 * drawings and one of steps, which the panel fills block by block. They match only because both
 * use the same block size, alignment and padding, so a change to one has to be made to the other.
 */
#include "menu_pages/journey/journey_panel.h"
#include "menu_pages/journey/journey_path.h"
#include "menu_pages/journey/journey_scenery.h"
#include "menu_pages/journey/journey_step_item.h"
#include "menu_pages/journey/time_left_chip.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

// The road's drawings are made to these three measures: a bend starts in the middle at one step, swings out to the
// next and is back in the middle at the third. So the joints between bends lie under steps.
constexpr float kStepRise = 250;
// How far the outer steps lie from the middle, to the right and to the left.
constexpr float kSwing = 270;
constexpr float kBendMargin = 60;

// The margin goes on both sides of each measure: 270 + 120 = 390 wide and 500 + 120 = 620 high.
constexpr Vec2 kBendSize{kSwing + 2 * kBendMargin, 2 * kStepRise + 2 * kBendMargin};
// 540 by 1000: the height is exactly four steps, so the next block carries on at the same spacing.
constexpr Vec2 kBlockSize{2 * kSwing, JourneyPanel::kStepsPerBlock* kStepRise};
/// Room for the first step above the tab bar and the play button.
constexpr Insets kRoadPadding{.bottom = 680};

constexpr float kStepSize = 204;
/// The face of a step's icon lies a little above its centre.
constexpr Vec2 kFaceOffset{0, 5};
// Leaves a ring of 43 round a step that is 204 wide.
constexpr float kGlowSize = 290;

constexpr Color kMeadow = Color::Rgb(0xC6E4A8);
constexpr float kHazeHeight = 240;
constexpr Vec2 kPlaySize{680, 184};
constexpr float kPlayLift = 56;
constexpr float kPlayRim = 8;

Image& AddBend(Node& block, std::string name, std::string_view drawing, int bend) {
    // Bend 0 is centred at {135, 250} and bend 1 at {-135, 750}, so together they cover the
    // block's height of 1000.
    const Vec2 center{bend == 0 ? kSwing / 2 : -kSwing / 2, static_cast<float>(2 * bend + 1) * kStepRise};
    Node& node = AddNode(block, std::move(name), Sized(kBendSize)).SetAnchors(anchor::kBottom);
    // Half a turn makes the same drawing swing to the left, with its ends still in the middle.
    return node.SetAnchoredPosition(center).SetRotation(bend == 0 ? 0 : 180).Add<Image>(LoadSprite(drawing));
}

void BuildPathBlock(Node& block) {
    auto& path = block.SetSize(kBlockSize).Add<JourneyPath>();
    // Both edges are added before both surfaces. Were each bend finished in turn, the second edge
    // would be drawn across the first surface at the joint.
    path.line1 = &AddBend(block, "Line1", "journey/road_edge", 0);
    path.line2 = &AddBend(block, "Line2", "journey/road_edge", 1);
    path.path1 = &AddBend(block, "Path1", "journey/road_surface", 0);
    path.path2 = &AddBend(block, "Path2", "journey/road_surface", 1);
}

void BuildStep(Node& node) {
    auto& step = node.Add<JourneyStepItem>();
    // The parts are added from back to front: the glow lies behind the icons, and the number and
    // the tick lie over them.
    Image& glow = AddShape(node, "Glow", Color::White().WithAlpha(0.8f), kFullyRounded, Sized(Vec2(kGlowSize)));
    glow.SetSoftness(36);
    step.currentGlow = &glow.GetNode();

    step.defaultStepIcon = &AddNode(node, "Ahead", Filling());
    step.defaultStepIcon->Add<Image>(LoadSprite("journey/step_ahead"));
    step.stepIconHolder = &AddNode(node, "Icon", Filling());
    AddShape(*step.stepIconHolder, "StandIn", palette::kCard, kFullyRounded,
             At(anchor::kCenter, kFaceOffset, Vec2(160)));
    step.awardStandIn = &AddIcon(*step.stepIconHolder, "AwardStandIn", "gift", palette::kStar,
                                 At(anchor::kCenter, kFaceOffset, Vec2(96)))
                             .GetNode();
    // Comes last in the holder, so that a picture covers the plain disc and the gift that stand in
    // for it.
    step.stepIcon = &AddNode(*step.stepIconHolder, "Picture", Filling()).Add<RawImage>();

    step.levelText =
        &AddLabel(node, "Level", {}, text_style::kTitle.Size(76), At(anchor::kCenter, kFaceOffset, {124, 110}));
    step.finishIcon =
        &AddIcon(node, "Finished", "check", palette::kAccent, At(anchor::kCenter, kFaceOffset, Vec2(112)));
}

void BuildStepsBlock(Node& block) {
    block.SetSize(kBlockSize);
    float height = 0;
    // The steps lie at {0, 0}, {270, 250}, {0, 500} and {-270, 750}, where the two bends start,
    // swing out and meet. They go from the bottom up because the panel hands out levels in this
    // order, and there must be kStepsPerBlock of them.
    for (const float side : {0.0f, kSwing, 0.0f, -kSwing}) {
        AddNode(block, "Step", Sized(Vec2(kStepSize)), BuildStep)
            .SetAnchors(anchor::kBottom)
            .SetAnchoredPosition({side, height});
        height += kStepRise;
    }
}

// Used for the road and for the steps, so that the n-th block of each lands at the same height.
void StackBlocks(Node& node) {
    auto& column = node.Add<ColumnLayout>();
    column.alignment = anchor::kTop;
    column.padding = kRoadPadding;
}

void AddMap(JourneyPanel& panel, Node& view) {
    view.Add<Image>(kMeadow);
    auto& scenery = AddNode(view, "Scenery", Filling()).Add<JourneyScenery>();
    panel.bgImage = &scenery;

    // The land ends at the horizon of the scenery, so the road does not run up into the sky.
    Node& land = AddNode(view, "Land", Filling()).SetAnchors(anchor::kBottomLeft, {1, JourneyScenery::kHorizon});
    panel.scrollRect = &AddScrollView(land, "Road", Axis::Vertical, Filling());
    // It starts a little above the road's view, whose cut edge it hides.
    AddNode(land, "Haze", AlongTop(kHazeHeight, -2)).Add<HorizonHaze>(scenery, kMeadow);

    panel.contentParent = &panel.scrollRect->Content();
    StackBlocks(*panel.contentParent);
    // The content is as high as its road blocks and their padding, and that height sets how far
    // the map scrolls.
    panel.contentParent->Add<FitContent>(FitContent::Axes::Height);
    panel.stepsParent = &AddNode(*panel.contentParent, "StepBlocks", Filling());
    // Without this the steps would be stacked as one more block and push the road out of place.
    // Left out of the layout, they fill the content and overlie the road.
    panel.stepsParent->Add<IgnoreLayout>();
    StackBlocks(*panel.stepsParent);
    // The templates run later, once for each block that the panel adds.
    panel.pathPrefab = BuildPathBlock;
    panel.stepsPrefab = BuildStepsBlock;
}

void AddHeader(JourneyPanel& panel, Node& page) {
    Node& bar = AddNode(page, "TitleBar", AlongTop(metrics::kTopBarHeight));
    // The inset of 240 on the right keeps a long journey name away from the postcards button.
    panel.titleText =
        &AddLabel(bar, "Title", {}, text_style::kHeadline.Left(), Filling({.left = metrics::kMargin, .right = 240}));
    panel.awardPanelBtn =
        &AddIconButton(bar, "Postcards", "postcard", At(anchor::kRight, {-metrics::kMargin, 0}, Vec2(136)));
    panel.timeText = &AddTimeLeftChip(page, anchor::kTopLeft, {metrics::kMargin, -176});
}

/// Not the kit's button, which fades when it is off: this one then says that the journey is complete.
void AddPlayButton(JourneyPanel& panel, Node& page) {
    Node& node = AddNode(page, "Play", At(anchor::kBottom, {0, kPlayLift}, kPlaySize));
    panel.playBtn = &node.Add<Button>();
    Node& face = AddCard(node, "Face", Filling(), kFullyRounded);
    AddPressEffect(node, face, 0.95f);
    // The inset of 8 lets the card behind show as a rim.
    panel.playImage = &AddShape(face, "Fill", palette::kAccent, kFullyRounded, Filling(Insets::All(kPlayRim)));
    // Only white and grey, so that it shades whatever colour the panel gives the button later.
    panel.playImage->SetGradient(Color::White(), Color::Rgb(0xE0E0E0));
    panel.disabledPlayColor = {0.5f, 0.5f, 0.5f, 1};

    const LabelStyle white = text_style::kButton.In(palette::kCard);
    panel.playButtonText = &AddLabel(face, "Label", {}, white.Size(62), AlongTop(90, 20, 70));
    panel.levelText =
        &AddLabel(face, "Level", {}, white.Size(38).In(palette::kCard.WithAlpha(0.85f)), AlongBottom(56, 24, 70));
    // Shares the face with the two labels above; the panel shows either those or this one.
    panel.completeText =
        &AddLabel(face, "Complete", "The Journey is Complete!"_loc, white.Size(46).Wrapped(), Filling({60, 60, 20, 20}))
             .GetNode();
}

void AddLockedNotice(JourneyPanel& panel, Node& page) {
    panel.emptyTips = &AddNode(page, "Locked", Filling()).SetActive(false);
    // The notice needs its own title, because the header with the journey's name is hidden along
    // with the map.
    AddTitleBar(*panel.emptyTips, "Journey"_loc);
    AddNode(*panel.emptyTips, "Map", At(anchor::kCenter, {0, 130}, {800, 640}))
        .Add<Image>(LoadSprite("journey/locked_map"));
    panel.emptyDiscText = &AddLabel(*panel.emptyTips, "Message", {}, text_style::kButton.Wrapped(),
                                    At(anchor::kCenter, {0, -340}, {820, 220}));
}

void AddLoadingNotice(JourneyPanel& panel, Node& page) {
    // Starts hidden like the locked notice and the map; JourneyPanel::Open decides which of them
    // to show.
    panel.loadTips = &AddNode(page, "Loading", Filling()).SetActive(false);
    AddTitleBar(*panel.loadTips, "Journey"_loc);
    AddSpinner(*panel.loadTips, "Spinner", Sized(Vec2(metrics::kTouchSize)));
}

}  // namespace

void BuildJourneyPanel(Node& root, float barHeight) {
    auto& panel = root.Add<JourneyPanel>();
    Node& page = MakeTab(panel, /*isDefault=*/false, barHeight);
    AddLockedNotice(panel, page);
    AddLoadingNotice(panel, page);

    // The scenery reaches under the cut-outs and the tab bar; the controls keep clear of them.
    panel.mapView = &AddNode(root, "Map", Filling()).SetActive(false);
    AddMap(panel, *panel.mapView);
    // Added after the map, so that the header and the play button lie over the road and are not
    // scrolled with it.
    Node& controls = AddSafeArea(*panel.mapView).Fill({.bottom = barHeight});
    AddHeader(panel, controls);
    AddPlayButton(panel, controls);
}

}  // namespace mosaria
