#pragma once

#include <optional>
#include <span>

namespace mosaria {

/// A row of a grouped list that is in view.
struct GroupedRow {
    static constexpr int kNoGroup = -1;

    int group = kNoGroup;
    /// How far its top lies above the top of the view.
    float top = 0;
    float height = 0;
    /// Below it.
    float gap = 0;
};

struct FloatingHeadPlace {
    int group = 0;
    /// How far the end of the group has pushed the head out of the view.
    float lift = 0;

    bool operator==(const FloatingHeadPlace&) const = default;
};

/// The head of the group that crosses the top of the view; none when no group does. `rows` are in list order.
std::optional<FloatingHeadPlace> PlaceFloatingHead(std::span<const GroupedRow> rows, float headHeight);

}  // namespace mosaria
