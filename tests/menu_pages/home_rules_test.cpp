/*
 * Checks the rules that lay out the home page, mostly through functions that turn plain values
 * into a result. A FeedPlan answers which row stands at an index, and Outline turns the whole plan
 * into one short string for comparison. The other tests cover where a carousel drag comes to rest,
 * which categories are kept, and how progress is rounded for its label.
 */
#include <gmock/gmock.h>

#include "menu_pages/home/categories.h"
#include "menu_pages/home/feed_plan.h"
#include "menu_pages/home/library_page_view.h"
#include "menu_pages/home/picture_cells.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

constexpr int kForYou = 238;
constexpr int kNew = 235;
constexpr int kOther = 7;

/// A letter for each row, with the number of each picture row and card.
std::string Outline(const FeedPlan& plan) {
    std::string outline;
    for (int index = 0; index < plan.RowCount(); ++index) {
        const FeedRow row = plan.RowAt(index);
        const bool isNumbered = row.kind == FeedRowKind::Pictures || row.kind == FeedRowKind::Collection;
        outline += index == 0 ? "" : " ";
        // The letter is picked by the numeric value of the row kind, so this string must follow
        // the order of FeedRowKind.
        outline += "~BHLpcE"[static_cast<int>(row.kind)];
        if (isNumbered) outline += std::to_string(row.number);
    }
    return outline;
}

TEST(FeedPlan, PutsEachRowInItsPlace) {
    const struct {
        FeedPlan plan;
        const char* rows;
    } cases[] = {
        {{kForYou, 0, 2, 5}, "B H L"},
        {{kForYou, 13, 2, 5}, "B H p0 p1 p2 c0 p3 p4 p5 c1 p6"},
        {{kForYou, 16, 2, 1, true}, "B H p0 p1 p2 c0 p3 p4 p5 p6 p7 E"},
        {{kForYou, 9, 3, 5, true}, "B H p0 p1 p2 c0 E"},
        {{kNew, 14, 2, 2}, "B H p0 p1 p2 p3 p4 p5 c0 p6"},
        {{kOther, 14, 2, 2}, "B H p0 p1 p2 p3 p4 p5 p6"},
        {{.categoryId = kOther, .pictures = 3, .isPageLoading = true}, "B H p0 p1 ~"},
        {{.categoryId = kOther, .pictures = 3, .isComplete = true, .showsRefreshIndicator = true}, "~ B H p0 p1 E"},
        {{kCollectionsEntryId, 0, 2, 0}, "B H L"},
        {{kCollectionsEntryId, 0, 2, 3}, "B H c0 c1 c2 E"},
    };
    for (const auto& [plan, rows] : cases) EXPECT_EQ(Outline(plan), rows);
}

TEST(Carousel, AFlickTurnsOnePageAndASlowDragReturnsToTheNearest) {
    const struct {
        float velocity, pageLeft;
        // At a speed of 50 the drag becomes a flick and goes to the next page in its direction.
        // With page 5 still 300 to the right, a leftward flick brings in page 5 itself, not 6; the
        // last case mirrors this.
        int page;
    } cases[] = {{-49, -300, 5}, {-50, -10, 6}, {-900, 300, 5}, {900, 10, 4}, {900, -300, 5}};
    for (const auto& [velocity, pageLeft, page] : cases)
        EXPECT_EQ(PageAfterDrag(5, velocity, pageLeft), page) << velocity << " at " << pageLeft;
}

TEST(Categories, OnlyFreeSortedOnesAreKeptAndTheCollectionsComeThird) {
    const TestApp app;
    const auto idsOf = [](std::vector<CategoryItemData> categories) {
        std::vector<int> ids;
        // The collections entry takes third place, or the end of the list when fewer than two
        // categories are kept.
        for (const auto& category : CategoriesWithCollections({.Data = std::move(categories)}))
            ids.push_back(category.GetCategotyID());
        return ids;
    };
    const auto kept = [](int id) { return CategoryItemData{.CategoryId = id, .Sort = 1}; };
    const CategoryItemData unsorted{.CategoryId = 8};
    const CategoryItemData priced{.Diamand = 150, .CategoryId = 9, .Sort = 1};

    EXPECT_THAT(idsOf({unsorted, kept(1), priced}), testing::ElementsAre(1, kCollectionsEntryId));
    EXPECT_THAT(idsOf({kept(1), priced, kept(2), kept(3)}), testing::ElementsAre(1, 2, kCollectionsEntryId, 3));
}

TEST(ProgressLabel, RoundsUpButNeverOvershootsAWholePercent) {
    // An empty puzzle must not divide by zero, and the label never falls below 1%.
    EXPECT_EQ(ProgressLabel(ProgressOf({.PlacedCount = 0, .TotalCount = 0})), "1%");
    // 2 of 144 is about 1.4 percent and rounds up to 2; 143 of 144 is about 99.3 and already reads
    // 100.
    EXPECT_EQ(ProgressLabel(ProgressOf({.PlacedCount = 2, .TotalCount = 144})), "2%");
    EXPECT_EQ(ProgressLabel(ProgressOf({.PlacedCount = 143, .TotalCount = 144})), "100%");
    // Fractions such as 0.07 are not exact in binary: in double precision 0.07 * 100 lies just
    // above 7, and plain rounding up would give 8. Each whole percent is therefore checked.
    for (int placed = 1; placed <= 100; ++placed)
        EXPECT_EQ(ProgressLabel(ProgressOf({.PlacedCount = placed, .TotalCount = 100})), std::to_string(placed) + "%");
}

}  // namespace
}  // namespace mosaria
