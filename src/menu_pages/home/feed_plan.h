#pragma once

namespace mosaria {

enum class FeedRowKind { Spinner, Banner, CategoryBar, ListLoading, Pictures, Collection, EndLogo };

struct FeedRow {
    FeedRowKind kind;
    /// Which rowful of pictures, or which collection.
    int number = 0;

    bool operator==(const FeedRow&) const = default;
};

/// Which row of the home feed is what: the banner, the category bar, then the pictures with collection cards mixed in.
struct FeedPlan {
    int categoryId = 0;
    int pictures = 0;
    int picturesPerRow = 2;
    int collections = 0;
    /// The category has no further page.
    bool isComplete = false;
    bool isPageLoading = false;
    bool showsRefreshIndicator = false;

    int RowCount() const;
    FeedRow RowAt(int index) const;
    int CategoryBarIndex() const { return showsRefreshIndicator ? 2 : 1; }
    /// The row that shows what row `index` of `other` begins with, where `other` has another number of pictures a row.
    int RowLike(const FeedPlan& other, int index) const;

private:
    /// The picture rows before each card; 0 in a category that shows no cards.
    int CardInterval() const;
    int PictureRows() const;
    int Cards() const;
    bool IsEmpty() const;
    bool HasEndRow() const;
};

}  // namespace mosaria
