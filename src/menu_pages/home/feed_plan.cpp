/*
 * Works out from a few counts what each row of the home feed shows, without storing any rows. The
 * order is the rows up to the category bar, then picture rows with cards among them, then perhaps
 * an end row. RowCount and RowAt rest on the same sums, so a new kind of row has to be added to
 * both.
 */
#include "menu_pages/home/feed_plan.h"

#include <algorithm>

#include "menu_pages/home/categories.h"
#include "services/media/category_picture_cache.h"

namespace mosaria {
namespace {

constexpr int kForYouCardInterval = 3;
constexpr int kNewCardInterval = 6;

}  // namespace

int FeedPlan::CardInterval() const {
    if (categoryId == CategoryPictureCache::ForYouCategoryId) return kForYouCardInterval;
    return categoryId == CategoryPictureCache::NewCategoryId ? kNewCardInterval : 0;
}

int FeedPlan::PictureRows() const {
    // Rounds up, so 5 pictures at 2 a row take 3 rows. The divisor must not be 0.
    return (pictures + picturesPerRow - 1) / picturesPerRow;
}

int FeedPlan::Cards() const {
    if (categoryId == kCollectionsEntryId) return collections;
    // A card needs a full group of picture rows before it: 8 rows at an interval of 3 have room
    // for 2 cards, however many collections there are.
    return CardInterval() > 0 ? std::min(collections, PictureRows() / CardInterval()) : 0;
}

bool FeedPlan::IsEmpty() const {
    return PictureRows() + Cards() == 0;
}

bool FeedPlan::HasEndRow() const {
    return IsEmpty() || isPageLoading || isComplete || categoryId == kCollectionsEntryId;
}

int FeedPlan::RowCount() const {
    return CategoryBarIndex() + 1 + PictureRows() + Cards() + (HasEndRow() ? 1 : 0);
}

FeedRow FeedPlan::RowAt(int index) const {
    using enum FeedRowKind;
    // Counts from the row below the bar. With the refresh indicator the bar is row 2, so rows 0, 1
    // and 2 get -3, -2 and -1: spinner, banner, bar.
    const int key = index - CategoryBarIndex() - 1;
    if (key < 0) return {key == -1 ? CategoryBar : key == -2 ? Banner : Spinner};
    if (IsEmpty()) return {ListLoading};
    if (key >= PictureRows() + Cards()) return {isPageLoading ? Spinner : EndLogo};
    if (categoryId == kCollectionsEntryId) return {Collection, key};

    // At an interval of 3 a group has 4 rows: keys 0 to 2 are pictures, key 3 is card 0, and key 4
    // is picture row 3, since one card precedes it. After the last card the rest are pictures.
    // Without cards the length is 1, so the divisions stay valid.
    const int groupLength = CardInterval() + 1;
    const int cardsBefore = std::min(key / groupLength, Cards());
    const bool isCard = cardsBefore < Cards() && key % groupLength == CardInterval();
    return isCard ? FeedRow{Collection, cardsBefore} : FeedRow{Pictures, key - cardsBefore};
}

int FeedPlan::RowLike(const FeedPlan& other, int index) const {
    FeedRow wanted = other.RowAt(index);
    // A card's place shifts with the pictures per row, so the picture row just before it is sought
    // instead.
    if (wanted.kind == FeedRowKind::Collection && categoryId != kCollectionsEntryId) wanted = other.RowAt(index - 1);
    // Row 3 at 2 a row begins with picture 6, which at 3 a row stands in row 2.
    if (wanted.kind == FeedRowKind::Pictures) wanted.number = wanted.number * other.picturesPerRow / picturesPerRow;
    int row = 0;
    while (row < RowCount() - 1 && RowAt(row) != wanted) ++row;
    // Without a match this is the last row, not one past the end.
    return row;
}

}  // namespace mosaria
