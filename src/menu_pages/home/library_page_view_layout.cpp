/*
 * Lays out the banner carousel as a horizontal list of pages with a strip of dots below it. The
 * list, the dots' parent and the dot template reach LibraryPageView through its public fields.
 */
#include "menu_pages/home/library_page_view.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kTopPadding = 8;
constexpr float kDotsHeight = 56;
constexpr float kDotHeight = 14;
constexpr float kDotGap = 12;

void BuildDot(Node& dot) {
    dot.SetHeight(kDotHeight);
    AddShape(dot, "DotNormal", palette::kFaint, kFullyRounded, Filling());
    AddShape(dot, "DotSelect", palette::kAccent, kFullyRounded, Filling());
}

}  // namespace

void BuildLibraryPageView(Node& root) {
    auto& carousel = root.Add<LibraryPageView>();
    // The extra 8 + 56 = 64 is what the list's insets take off the height again, so the two must
    // change together.
    FitBannerHeight(root, kTopPadding + kDotsHeight);

    VirtualList& pages =
        AddVirtualList(root, "Pages", Axis::Horizontal, Filling({.top = kTopPadding, .bottom = kDotsHeight}));
    pages.snapsToRows = true;
    pages.rowsFillView = true;
    pages.AddTemplate(LibraryPageView::kDailyTemplate, BuildDailyBanner);
    pages.AddTemplate(LibraryPageView::kCollectionTemplate, BuildCollectionBanner);
    carousel.mLoopListView = &pages;

    // A strip 42 high centres a dot of 14, leaving 14 below it and 28 between it and the pages.
    carousel.mDotsRoot = &AddNode(root, "Dots", AlongBottom(kDotsHeight - kDotHeight));
    auto& dots = carousel.mDotsRoot->Add<RowLayout>();
    dots.alignment = anchor::kCenter;
    dots.spacing = Vec2(kDotGap);
    carousel.mDotTemplate = BuildDot;
    carousel.dotWidth = 24;
    carousel.markedDotWidth = 48;
}

}  // namespace mosaria
