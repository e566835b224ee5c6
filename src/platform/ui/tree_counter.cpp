/*
 * Maps flat row numbers to groups and children by storing the head row of each group, so that a
 * lookup is a binary search and toggling a group renumbers only those after it.
 */
#include "platform/ui/tree_counter.h"

#include <algorithm>

namespace mosaria {

void TreeCounter::AddGroup(int childCount, bool expanded) {
    groups_.push_back({childCount, expanded, RowCount()});
}

void TreeCounter::Clear() {
    groups_.clear();
}

int TreeCounter::GroupCount() const {
    return static_cast<int>(groups_.size());
}

int TreeCounter::ChildCount(int group) const {
    return groups_.at(group).childCount;
}

bool TreeCounter::IsExpanded(int group) const {
    return groups_.at(group).isExpanded;
}

void TreeCounter::ToggleExpanded(int group) {
    groups_.at(group).isExpanded = !IsExpanded(group);
    for (int later = group + 1; later < GroupCount(); ++later) groups_[later].headRow = groups_[later - 1].EndRow();
}

int TreeCounter::RowCount() const {
    return groups_.empty() ? 0 : groups_.back().EndRow();
}

std::optional<TreeCounter::Place> TreeCounter::Locate(int row) const {
    if (row < 0 || row >= RowCount()) return std::nullopt;
    // Finds the last group whose head is at or before `row`. If two expanded groups have 2 and 3
    // children, their heads are rows 0 and 3, so row 4 is child 0 of the second.
    const auto group = std::ranges::upper_bound(groups_, row, {}, &Entry::headRow) - 1;
    Place place{static_cast<int>(group - groups_.begin())};
    if (row > group->headRow) place.child = row - group->headRow - 1;
    return place;
}

}  // namespace mosaria
