#pragma once

#include <optional>
#include <vector>

namespace mosaria {

/// Numbers the rows of a list of groups: each group has a head row, followed by its child rows while it is expanded.
class TreeCounter {
public:
    struct Place {
        int group = 0;
        /// None for the head.
        std::optional<int> child;
        bool operator==(const Place&) const = default;
    };

    void AddGroup(int childCount, bool expanded);
    void Clear();

    int GroupCount() const;
    int ChildCount(int group) const;
    bool IsExpanded(int group) const;
    void ToggleExpanded(int group);

    int RowCount() const;
    int HeadRow(int group) const { return groups_.at(group).headRow; }
    /// None for a row outside the list.
    std::optional<Place> Locate(int row) const;

private:
    struct Entry {
        int childCount = 0;
        bool isExpanded = true;
        int headRow = 0;

        int EndRow() const { return headRow + 1 + (isExpanded ? childCount : 0); }
    };
    std::vector<Entry> groups_;
};

}  // namespace mosaria
