#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/row_lengths.h"
#include "platform/ui/scroll_view.h"

namespace mosaria {

/// On the root of each row of a VirtualList. A row that scrolls out is hidden and used again for another index.
class ListRow : public Component {
public:
    int Index() const { return index_; }
    /// Its size along the list, plus the gap that follows it.
    float SizeWithGap() const { return GetNode().Size()[axis_ == Axis::Horizontal ? 0 : 1] + gap_; }
    float Gap() const { return gap_; }

    /// For the list's owner: it keeps its value when the row is used again.
    bool isInitialized = false;

private:
    friend class VirtualList;
    int kind_ = 0;
    int index_ = 0;
    float gap_ = 0;
    Axis axis_ = Axis::Vertical;
};

/// A list of any length of which only the rows in view exist. It goes on the node of a ScrollView, fills that view's
/// content from the top or the left, and stretches rows across it. A row is as long as its node, and may change.
class VirtualList : public Component {
public:
    /// Gives the row for an index, taken from NewRow and filled in; null for none.
    using RowProvider = std::function<ListRow*(VirtualList& list, int index)>;

    /// `gap` follows every row of this kind.
    void AddTemplate(std::string name, Template build, float gap = 0);
    /// The view comes to rest with a row at its start: set it before Initialize.
    bool snapsToRows = false;
    /// Every row is made as long as the view: pages.
    bool rowsFillView = false;
    /// However few rows follow this one, the view can scroll until it is at the start.
    std::optional<int> rowThatReachesStart;

    void Initialize(int count, RowProvider provider);
    bool IsInitialized() const { return provider_ != nullptr; }
    ScrollView& Scroll() const;

    /// For the provider: a free row of that template (on a refresh, the one that showed this index), or a new one.
    /// A template that is asked for at one index at a time only ever has one row, even when that index changes.
    ListRow& NewRow(std::string_view templateName);

    int Count() const { return lengths_.Count(); }
    /// Keeps the position as far as the new count allows. New rows appear at the next Refresh or the frame's end.
    void SetCount(int count);
    /// Asks the provider again for every row in view.
    void Refresh();
    /// Puts the start of row `index` `offset` units after the start of the view, as far as the ends allow.
    void MoveToRow(int index, float offset = 0);

    /// In list order.
    const std::vector<ListRow*>& ShownRows() const { return shown_; }
    /// Null when that index is not in view.
    ListRow* ShownRow(int index) const;
    /// The row's top-left corner from the viewport's top-left corner, y up: y >= 0 once it has reached the top.
    Vec2 CornerInViewport(const ListRow& row) const;

    /// The row whose start is nearest to the start of the view.
    int NearestRow() const;
    /// Glides there. Called from the scroll view's OnDragEnded, it decides where that drag comes to rest.
    void SnapToRow(int index);
    void CancelSnap();
    Event<int> OnNearestRowChanged;

private:
    struct Kind {
        std::string name;
        Template build;
        float gap = 0;
        std::vector<ListRow*> free;
    };

    /// A row, and how far after the start of the view it starts.
    struct Anchor {
        int index = 0;
        float offset = 0;
    };

    void OnCreated() override;
    void OnFrame(float seconds) override;
    void OnLateFrame(float seconds) override;

    Anchor CurrentAnchor() const;
    void Update();
    void FillAround(Anchor anchor);
    void ReleaseRowsOutside(Anchor anchor);
    ListRow* Obtain(int index);
    void RefillShownRows();
    ListRow* AskProvider(int index);
    ListRow* TakeStaleRow(int kind, std::optional<int> index);
    void Release(ListRow& row);
    void PlaceRow(Node& row, float start) const;
    void PlaceRows();
    void ClampToEnds();
    float RestingPlaceOf(int index) const;

    std::vector<Kind> kinds_;
    RowProvider provider_;
    RowLengths lengths_;
    std::vector<ListRow*> shown_;
    /// During a refresh: the rows that were in view and have not been given out again.
    std::vector<ListRow*> stale_;
    int askedIndex_ = 0;
    bool isFilling_ = false;
    bool needsRefresh_ = false;
    std::uint64_t filledAt_ = 0;

    std::optional<int> snapTarget_;
    Vec2 snapVelocity_{0};
    int nearestRow_ = 0;
};

}  // namespace mosaria
