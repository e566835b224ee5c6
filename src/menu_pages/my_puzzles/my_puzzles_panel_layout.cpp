/*
 * Builds the tab: a title bar with two buttons, a track of three toggles, and below it one area
 * shared by the list and the three empty states. The Segments component makes the toggles, keeps
 * one group for them and slides a thumb to the one turned on. The builder passes each widget to
 * the panel or its scroll view, which decide later what is shown.
 */
#include "menu_pages/home/collection_card.h"
#include "menu_pages/home/main_menu_bar.h"
#include "menu_pages/home/picture_rows.h"
#include "menu_pages/my_puzzles/my_puzzles_panel.h"
#include "menu_pages/my_puzzles/my_puzzles_scroll_view.h"
#include "platform/tween/tween.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kToolGap = 28;

// Must equal the number of Add calls on the track, because each segment's width is the track
// divided by this.
constexpr int kSegmentCount = 3;
constexpr float kSegmentsHeight = 128;
constexpr float kThumbInset = 10;
constexpr float kSegmentTextInset = 30;
constexpr float kThumbSeconds = 0.22f;

/// A track of equal segments, with a thumb that slides under the one that is on.
class Segments : public Component {
public:
    explicit Segments(Node& thumb) : thumb_(thumb) {}

    // Segments are numbered in the order they are added, and the first starts switched on. All
    // share one ToggleGroup on the track's node.
    Toggle& Add(std::string name, const Wording& wording) {
        const auto index = static_cast<float>(labels_.size());
        Node& segment = GetNode().AddChild(std::move(name)).Fill();
        PutOnSegment(segment, index);
        auto& toggle = segment.Add<Toggle>(labels_.empty());
        toggle.SetGroup(&GetNode().GetOrAdd<ToggleGroup>());
        toggle.OnValueChanged.Subscribe(*this, [this, index](bool isOn) {
            // A switch also turns the former toggle off; reacting to that as well would send the
            // thumb back to the segment being left.
            if (isOn) SlideTo(index);
        });

        labels_.push_back(&AddLabel(segment, "Label", wording, text_style::kBody.Size(40).Bold(),
                                    Filling({.left = kSegmentTextInset, .right = kSegmentTextInset})));
        AddPressEffect(segment, labels_.back()->GetNode());
        // Gives the new label its colour at once, accent for the first and quiet for the others,
        // without waiting for a tap.
        ShowAt(position_);
        return toggle;
    }

private:
    // Anchors are shares of the track: index 1 spans 1/3 to 2/3. A fraction works too, so the
    // thumb at 0.5 spans 1/6 to 1/2.
    static void PutOnSegment(Node& node, float index) {
        node.SetAnchors({index / kSegmentCount, 0}, {(index + 1) / kSegmentCount, 1});
    }

    void SlideTo(float index) {
        // Ends a slide still under way, so two tweens never move the thumb at once. The new one
        // starts from position_, wherever the thumb has got to.
        StopTweens(*this);
        TweenValue(*this, position_, index, kThumbSeconds, std::bind_front(&Segments::ShowAt, this))
            .SetEase(Ease::OutCubic);
    }

    // Moves the thumb and blends the label colours by their distance from it. At position 0.25 the
    // first label is a quarter of the way to quiet, the second three quarters, and the third fully
    // quiet, since its distance of 1.75 is clamped to 1.
    void ShowAt(float position) {
        position_ = position;
        PutOnSegment(thumb_, position);
        for (std::size_t index = 0; index < labels_.size(); ++index) {
            const float distance = Clamp01(std::abs(position - static_cast<float>(index)));
            labels_[index]->SetColor(Lerp(palette::kAccent, palette::kQuietInk, distance));
        }
    }

    Node& thumb_;
    std::vector<Text*> labels_;
    // The thumb's place counted in segments, with fractions during a slide. ShowAt is its only
    // writer.
    float position_ = 0;
};

void AddToggles(MyPuzzlesScrollView& view) {
    Node& track =
        AddShape(view.GetNode(), "Lists", palette::kMist, kFullyRounded, AlongTop(kSegmentsHeight, 0, metrics::kMargin))
            .GetNode();
    // The thumb is created before any segment, so it comes first among the track's children and
    // the labels lie over it.
    auto& segments = track.Add<Segments>(AddCard(track, "Thumb", Filling(Insets::All(kThumbInset)), kFullyRounded));
    view.progressImageToggle = &segments.Add("InProgress", "In Progress"_loc);
    view.finishImageToggle = &segments.Add("Completed", "Completed"_loc);
    view.collectionToggle = &segments.Add("Collections", "Collections"_loc);
}

// Builds one message with a button for each list, all in the same area. The scroll view later
// shows at most the one that belongs to the chosen toggle.
void AddEmptyStates(MyPuzzlesPanel& panel, Node& area) {
    const EmptyState progress = AddEmptyState(area, "NoProgress", "puzzle",
                                              "Puzzles you start will wait for you here"_loc, "Start a Puzzle"_loc);
    const EmptyState finished =
        AddEmptyState(area, "NoFinished", "trophy", "Puzzles you finish will appear here"_loc, "Start a Puzzle"_loc);
    const EmptyState collections = AddEmptyState(area, "NoCollections", "collections",
                                                 "Collections you unlock will appear here"_loc, "Get Collections"_loc);
    panel.scrollView->objPuzzleEmptyTip = &progress.root;
    panel.scrollView->objFinishEmptyTip = &finished.root;
    panel.scrollView->objCollectionEmptyTip = &collections.root;
    panel.startPuzzleBtns = {progress.action, finished.action};
    panel.getCollectionsBtn = collections.action;
}

}  // namespace

void BuildMyPuzzlesPanel(Node& root) {
    auto& panel = root.Add<MyPuzzlesPanel>();
    Node& page = MakeTab(panel, false, kMainMenuBarHeight);

    Node& bar = AddTitleBar(page, "My Puzzles"_loc);
    // Offsets count leftwards from the bar's right edge, so the postcards button, one touch size
    // and a gap further, stands left of the settings button.
    const auto fromRight = [](float offset) { return At(anchor::kRight, {-offset, 0}, Vec2(metrics::kTouchSize)); };
    panel.settingsBtn = &AddIconButton(bar, "Settings", "settings", fromRight(metrics::kMargin));
    panel.awardBtn =
        &AddIconButton(bar, "Postcards", "postcard", fromRight(metrics::kMargin + metrics::kTouchSize + kToolGap));

    auto& view = AddNode(page, "Owned", Filling({.top = metrics::kTopBarHeight})).Add<MyPuzzlesScrollView>();
    panel.scrollView = &view;
    AddToggles(view);
    Node& area = AddNode(view.GetNode(), "Area", Filling({.top = kSegmentsHeight + metrics::kGap}));
    view.mLoopListView = &AddVirtualList(area, "List", Axis::Vertical, Filling());
    // The template names must be those ProvideRow asks for, and each builder must put on its row
    // the component that ProvideRow looks up.
    view.mLoopListView->AddTemplate(std::string(MyPuzzlesScrollView::kPicturesRow), BuildLibraryPictureRow,
                                    metrics::kGap);
    view.mLoopListView->AddTemplate(std::string(MyPuzzlesScrollView::kCardRow), BuildCollectionCard, metrics::kGap);
    AddEmptyStates(panel, area);
}

}  // namespace mosaria
