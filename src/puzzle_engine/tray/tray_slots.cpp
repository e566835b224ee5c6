#include "puzzle_engine/tray/tray_slots.h"

#include <algorithm>
#include <ranges>

#include "services/settings/settings_game_manager.h"

namespace mosaria {

TrayHeights CurrentTrayHeights() {
    constexpr TrayHeights kOneRow{.topEdge = 464, .tray = 822, .content = 312, .bar = 290};
    constexpr TrayHeights kTwoRows{.topEdge = 704, .tray = 1082, .content = 556, .bar = 540};
    return SettingsGameManager::Instance().IsDoubleRow() ? kTwoRows : kOneRow;
}

TraySlots::RowCol TraySlots::GetRowCol(int index, int totalCount) const {
    const int inRow0 = GetRow0Count(totalCount);
    return isDoubleRow && index >= inRow0 ? RowCol{1, index - inRow0} : RowCol{0, index};
}

Vec2 TraySlots::Position(int index, int totalCount) const {
    const auto [row, column] = GetRowCol(index, totalCount);
    const int rowsBelow = isDoubleRow ? 1 - row : 0;
    return Vec2(leftPadding + Pitch() * column, topPadding + (pieceSize + rowGap) * rowsBelow) + pieceSize / 2;
}

float TraySlots::ContentWidth(int totalCount) const {
    return 2 * leftPadding + std::max(GetRow0Count(totalCount) * Pitch() - pieceGap, 0.0f);
}

int TraySlots::NearestTo(Vec2 position, int totalCount) const {
    return std::ranges::min(std::views::iota(0, totalCount), {},
                            [&](int index) { return SquaredLength(Position(index, totalCount) - position); });
}

std::optional<EntryMove> TraySlots::MoveAfterRemove(int removedIndex, int oldTotal) const {
    if (!isDoubleRow || oldTotal <= 1) return {};
    const int before = GetRow0Count(oldTotal);
    const bool keepsLength = before == GetRow0Count(oldTotal - 1);
    if (removedIndex < before && keepsLength) return EntryMove{oldTotal - 2, before - 1};
    if (removedIndex >= before && !keepsLength) return EntryMove{before - 1, oldTotal - 2};
    return {};
}

std::optional<EntryMove> TraySlots::MoveAfterInsert(int insertedIndex, int newTotal) const {
    if (!isDoubleRow || newTotal <= 1) return {};
    const int after = GetRow0Count(newTotal);
    const bool keepsLength = after == GetRow0Count(newTotal - 1);
    if (insertedIndex < after && keepsLength) return EntryMove{after, newTotal - 1};
    if (insertedIndex >= after && !keepsLength) return EntryMove{newTotal - 1, after - 1};
    return {};
}

}  // namespace mosaria
