/*
 * Finds the group whose head should float over a scrolled list, from the row that crosses the top
 * of the view and the last row of the same group.
 */
#include "menu_pages/daily/floating_head.h"

#include <algorithm>

namespace mosaria {

std::optional<FloatingHeadPlace> PlaceFloatingHead(std::span<const GroupedRow> rows, float headHeight) {
    if (rows.empty() || rows.front().top <= 0) return std::nullopt;
    const auto crossing =
        std::ranges::find_if(rows, [](const GroupedRow& row) { return row.top < row.height + row.gap; });
    if (crossing == rows.end() || crossing->group == GroupedRow::kNoGroup) return std::nullopt;

    const auto nextGroup =
        std::find_if(crossing, rows.end(), [&](const auto& row) { return row.group != crossing->group; });
    const GroupedRow& last = *std::prev(nextGroup);
    // With a head of 150 and a last row 300 high whose top lies 200 above the view, 100 is left in
    // view and the lift is 50.
    const float groupInView = last.height - last.top;
    // Reached when only the gap below the group's last row still crosses the top.
    if (groupInView <= 0) return std::nullopt;
    return FloatingHeadPlace{.group = crossing->group, .lift = std::max(headHeight - groupInView, 0.0f)};
}

}  // namespace mosaria
