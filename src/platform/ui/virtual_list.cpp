/*
 * Shows a long list with a small set of row nodes that pass from index to index. Scrolling, a
 * refresh or a counted change leads to Update, which picks an anchor row and has FillAround
 * release distant rows, ask the provider for missing ones, measure them and place them. The
 * provider takes its nodes from NewRow, which reads the stale rows and the asked index that the
 * fill has left for it. Row starts come from lengths_, and measuring can shift them, so a fill may
 * also correct the scroll position. Snapping runs on top of this, one step per frame.
 */
#include "platform/ui/virtual_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/changes.h"
#include "platform/ui/layout.h"

namespace mosaria {
namespace {

/// Rows exist this far beyond the view, so that their shadows do not pop in and their pictures get a head start.
constexpr float kMargin = 120;
constexpr float kSnapTime = 0.11f;
/// Far out in a long list, positions cannot be hit more exactly than this.
constexpr float kTolerance = 0.2f;

}  // namespace

void VirtualList::AddTemplate(std::string name, Template build, float gap) {
    kinds_.push_back({std::move(name), std::move(build), gap});
}

ScrollView& VirtualList::Scroll() const {
    return *GetNode().Get<ScrollView>();
}

void VirtualList::OnCreated() {
    // Before the list's owner subscribes, so that it finds the rows in place.
    Scroll().OnScrolled.Subscribe(*this, [this](float) { Update(); });
    Scroll().OnDragBegan.Subscribe(*this, &VirtualList::CancelSnap);
    Scroll().OnDragEnded.Subscribe(*this, [this] {
        if (snapsToRows) SnapToRow(NearestRow());
    });
}

void VirtualList::Initialize(int count, RowProvider provider) {
    provider_ = std::move(provider);
    PlaceRow(Scroll().Content(), 0);
    SetCount(count);
    Update();
}

void VirtualList::SetCount(int count) {
    // Taken before the lengths change, so that the same row can be put back at the same offset
    // afterwards.
    const Anchor anchor = CurrentAnchor();
    const bool shrinks = count < Count();
    lengths_.SetCount(std::max(count, 0));
    // Rows are kept in index order, so those beyond the new end are all at the back.
    while (!shown_.empty() && shown_.back()->index_ >= Count()) {
        Release(*shown_.back());
        shown_.pop_back();
    }
    PlaceRows();
    Scroll().SetScrolled(lengths_.Start(std::min(anchor.index, Count())) - anchor.offset);
    // Only a shrinking list pulls the view back to its new end; otherwise a position past the end
    // is left as it is.
    if (shrinks) Scroll().SetScrolled(std::min(Scroll().Scrolled(), Scroll().ScrollRange()));
    MarkChanged();
}

void VirtualList::Refresh() {
    needsRefresh_ = true;
    Update();
}

void VirtualList::MoveToRow(int index, float offset) {
    if (Count() == 0) return;
    CancelSnap();
    Scroll().StopMovement();
    // Fills before clamping, so that the ends are judged by measured rows. The clamp may then move
    // the view, and Update fills whatever that uncovers.
    FillAround({std::clamp(index, 0, Count() - 1), offset});
    ClampToEnds();
    Update();
}

void VirtualList::ClampToEnds() {
    Scroll().SetScrolled(std::clamp(Scroll().Scrolled(), 0.0f, Scroll().ScrollRange()));
}

ListRow& VirtualList::NewRow(std::string_view templateName) {
    const auto kind = std::ranges::find(kinds_, templateName, &Kind::name);
    if (kind == kinds_.end()) throw std::logic_error("The list has no template named " + std::string(templateName));
    const auto kindIndex = static_cast<int>(kind - kinds_.begin());
    // The order of choice matters during a refresh: first the row that showed this very index,
    // then a hidden free one, and only then a stale row of another index, which that index might
    // still ask for. A new node is built when all of these fail.
    if (ListRow* same = TakeStaleRow(kindIndex, askedIndex_)) return *same;

    if (!kind->free.empty()) {
        ListRow& row = *kind->free.back();
        kind->free.pop_back();
        row.GetNode().SetActive(true);
        return row;
    }
    if (ListRow* moved = TakeStaleRow(kindIndex, std::nullopt)) return *moved;

    // Placed twice: first so that the template builds into a node that already stretches across
    // the list, and again because the template may have changed the size or the anchors.
    const auto build = [&](Node& node) {
        PlaceRow(node, 0);
        auto& row = node.Add<ListRow>();
        row.kind_ = kindIndex;
        row.gap_ = kind->gap;
        row.axis_ = Scroll().GetAxis();
        kind->build(node);
        PlaceRow(node, 0);
    };
    return *Scroll().Content().AddChild(kind->name, build).Get<ListRow>();
}

ListRow* VirtualList::TakeStaleRow(int kind, std::optional<int> index) {
    const auto found = std::ranges::find_if(
        stale_, [&](const ListRow* row) { return row->kind_ == kind && (!index || row->index_ == index); });
    if (found == stale_.end()) return nullptr;
    ListRow* row = *found;
    stale_.erase(found);
    return row;
}

ListRow* VirtualList::ShownRow(int index) const {
    const auto row = std::ranges::find(shown_, index, &ListRow::index_);
    return row == shown_.end() ? nullptr : *row;
}

Vec2 VirtualList::CornerInViewport(const ListRow& row) const {
    const float offset = lengths_.Start(std::min(row.index_, Count())) - Scroll().Scrolled();
    // Treats a tiny rounding error as zero, so that a row resting at the start passes a check such
    // as y >= 0.
    const float exact = std::abs(offset) < kTolerance ? 0 : offset;
    return Scroll().GetAxis() == Axis::Horizontal ? Vec2(exact, 0) : Vec2(0, -exact);
}

int VirtualList::NearestRow() const {
    const float scrolled = Scroll().Scrolled();
    const int index = lengths_.IndexAt(scrolled);
    // With rows starting at 0 and 100 and the view at 60, the next row is 40 away and the current
    // one 60, so the next wins. A tie stays with the current row.
    const bool isNextNearer =
        index + 1 < Count() && lengths_.Start(index + 1) - scrolled < scrolled - lengths_.Start(index);
    return isNextNearer ? index + 1 : index;
}

void VirtualList::SnapToRow(int index) {
    if (Count() == 0 || Scroll().IsDragging()) return;
    const float direction = Scroll().GetAxis() == Axis::Horizontal ? -1 : 1;
    // The glide takes over the speed of the scroll view, turned to the direction in which the
    // scrolled distance grows. A new target during a glide keeps the speed that the glide already
    // has.
    if (!snapTarget_) snapVelocity_ = {Scroll().Velocity() * direction, 0};
    snapTarget_ = std::clamp(index, 0, Count() - 1);
}

void VirtualList::CancelSnap() {
    snapTarget_.reset();
}

float VirtualList::RestingPlaceOf(int index) const {
    // The last rows may be unable to reach the start of the view: a row that starts at 900 rests
    // at 700 if that is where scrolling ends.
    return std::min(lengths_.Start(std::min(index, Count())), Scroll().ScrollRange());
}

void VirtualList::OnFrame(float seconds) {
    ScrollView& scroll = Scroll();
    const bool isAtRest = !snapTarget_ && !scroll.IsDragging() && scroll.Velocity() == 0;
    // The limit of one unit matches the arrival test below, which lands exactly on the goal. A
    // finished glide therefore does not start another one.
    if (snapsToRows && isAtRest && std::abs(RestingPlaceOf(NearestRow()) - scroll.Scrolled()) > 1)
        SnapToRow(NearestRow());
    if (!snapTarget_) return;

    // Stops the scroll view's own movement, which would otherwise compete with the glide.
    scroll.StopMovement();
    // Worked out anew in each frame, since rows measured on the way can move the target's start.
    const float goal = RestingPlaceOf(*snapTarget_);
    const float next = SmoothDamp({scroll.Scrolled(), 0}, {goal, 0}, snapVelocity_, kSnapTime, seconds).x;
    const bool hasArrived = std::abs(goal - next) < 1;
    scroll.SetScrolled(hasArrived ? goal : next);
    if (hasArrived) CancelSnap();
}

void VirtualList::OnLateFrame(float) {
    // Catches changes that did not fill the list themselves, such as SetCount, which only marks
    // one.
    if (needsRefresh_ || filledAt_ != ChangeCount()) Update();
}

/// A row that is in view already, if there is one: it must not jump when the rows around it turn out longer or
/// shorter than guessed.
VirtualList::Anchor VirtualList::CurrentAnchor() const {
    const float scrolled = Scroll().Scrolled();
    int index = lengths_.IndexAt(scrolled);
    // The row at the start of the view may have no node yet. The first shown row then serves as
    // the anchor, provided that it starts inside the view and the list is not at its very
    // beginning.
    if (!shown_.empty() && shown_.front()->index_ > index && scrolled > 0 &&
        lengths_.Start(shown_.front()->index_) < scrolled + Scroll().ViewLength())
        index = shown_.front()->index_;
    return {index, lengths_.Start(index) - scrolled};
}

void VirtualList::Update() {
    // Whatever scrolls or refreshes the list during a fill ends up here again, and isFilling_
    // turns it away.
    if (!provider_ || isFilling_) return;
    FillAround(CurrentAnchor());
    // Read after the fill, so that changes made by the fill itself do not cause another one in
    // OnLateFrame.
    filledAt_ = ChangeCount();
    // The new value is stored before the event is raised, so a listener that leads back here does
    // not raise it again for the same row.
    if (const int nearest = NearestRow(); std::exchange(nearestRow_, nearest) != nearest)
        OnNearestRowChanged.Raise(nearest);
}

void VirtualList::FillAround(Anchor anchor) {
    if (!provider_ || std::exchange(isFilling_, true)) return;
    ReleaseRowsOutside(anchor);
    if (std::exchange(needsRefresh_, false)) RefillShownRows();

    const float viewEnd = Scroll().ViewLength() + kMargin;
    float edge = anchor.offset;
    // Walks away from the anchor, first forwards and then backwards, adding up real row sizes.
    // With a view of 600, rows of 200 and an offset of -50, the edge passes 150, 350, 550 and 750,
    // which is beyond 720, so four rows are taken; one more before the anchor brings the other
    // edge to -250. A provider that returns null ends that direction.
    for (int index = anchor.index; index < Count() && edge < viewEnd; ++index) {
        const ListRow* row = Obtain(index);
        if (!row) break;
        edge += row->SizeWithGap();
    }
    edge = anchor.offset;
    for (int index = std::min(anchor.index, Count()) - 1; index >= 0 && edge > -kMargin; --index) {
        const ListRow* row = Obtain(index);
        if (!row) break;
        edge -= row->SizeWithGap();
    }

    // Measuring a row before the anchor moves the anchor's start: if 100 was assumed and 140 is
    // found, everything after it shifts by 40. The scroll position below shifts equally, so the
    // anchor stays still on screen.
    for (const ListRow* row : shown_) lengths_.Measure(row->index_, row->SizeWithGap());
    PlaceRows();
    const float scrolled = lengths_.Start(std::min(anchor.index, Count())) - anchor.offset;
    if (std::abs(scrolled - Scroll().Scrolled()) > kTolerance / 2) Scroll().SetScrolled(scrolled);
    isFilling_ = false;
}

void VirtualList::ReleaseRowsOutside(Anchor anchor) {
    const float scrolled = lengths_.Start(anchor.index) - anchor.offset;
    // Twice the margin, so that a row on the line is not let go and fetched again in every frame.
    const int first = std::min(lengths_.IndexAt(scrolled - 2 * kMargin), anchor.index);
    const int last = lengths_.IndexAt(scrolled + Scroll().ViewLength() + 2 * kMargin);
    for (ListRow* row : std::exchange(shown_, {})) {
        if (row->index_ < first || row->index_ > last)
            Release(*row);
        else
            shown_.push_back(row);
    }
}

ListRow* VirtualList::Obtain(int index) {
    ListRow* row = ShownRow(index);
    if (!row) row = AskProvider(index);
    // Pages are sized again on every fill, because the view may have changed its size since they
    // were made.
    if (row && rowsFillView) PlaceRow(row->GetNode(), lengths_.Start(index));
    return row;
}

void VirtualList::RefillShownRows() {
    stale_ = std::exchange(shown_, {});
    // The indices are copied first, because NewRow removes rows from stale_ while the provider
    // runs.
    std::vector<int> indices;
    indices.reserve(stale_.size());
    for (const ListRow* row : stale_) indices.push_back(row->index_);
    for (const int index : indices) AskProvider(index);
    // Rows that the provider did not take back become free for later use.
    for (ListRow* row : std::exchange(stale_, {})) Release(*row);
}

ListRow* VirtualList::AskProvider(int index) {
    // Tells NewRow which stale row to prefer, as the provider passes it only a template name.
    askedIndex_ = index;
    ListRow* row = index < Count() ? provider_(*this, index) : nullptr;
    if (!row) return nullptr;

    row->index_ = index;
    // Keeps shown_ sorted by index, on which SetCount and CurrentAnchor rely.
    shown_.insert(std::ranges::upper_bound(shown_, index, {}, &ListRow::index_), row);
    // Laid out at once, because the fill reads the row's size next and it must fit the new
    // contents.
    UpdateLayout(row->GetNode());
    return row;
}

void VirtualList::Release(ListRow& row) {
    row.GetNode().SetActive(false);
    kinds_[row.kind_].free.push_back(&row);
}

void VirtualList::PlaceRow(Node& row, float start) const {
    // The content node is placed by this method too, but it must keep its own length and not
    // become a page.
    const bool fillsView = rowsFillView && &row != &Scroll().Content();
    const Vec2 size = fillsView ? GetNode().Size() : row.Size();
    if (Scroll().GetAxis() == Axis::Horizontal) {
        row.SetAnchors(anchor::kBottomLeft, anchor::kTopLeft).SetPivot(anchor::kLeft);
        row.SetSizeDelta({size.x, 0}).SetAnchoredPosition({start, 0});
    } else {
        row.SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
        row.SetSizeDelta({0, size.y}).SetAnchoredPosition({0, -start});
    }
}

void VirtualList::PlaceRows() {
    for (const ListRow* row : shown_) PlaceRow(row->GetNode(), lengths_.Start(row->index_));
    Node& content = Scroll().Content();
    float length = lengths_.Start(Count());
    // Lengthens the content until a full view fits after the start of that row. If it starts at
    // 800 in a list that ends at 1000, a view of 600 makes the content 1400 long.
    if (rowThatReachesStart)
        length = std::max(length, lengths_.Start(std::min(*rowThatReachesStart, Count())) + Scroll().ViewLength());
    Scroll().GetAxis() == Axis::Horizontal ? content.SetWidth(length) : content.SetHeight(length);
}

}  // namespace mosaria
