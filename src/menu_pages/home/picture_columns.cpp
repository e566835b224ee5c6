/*
 * Works out picture rows from the column count, and tells a subscriber when a screen change alters
 * that count.
 */
#include "menu_pages/home/picture_columns.h"

#include <utility>

#include "platform/device/screen.h"
#include "ui_framework/fit/fit_utils.h"

namespace mosaria {
namespace {

int MeasureColumns() {
    FitUtils::ChackPhoneType();
    return FitUtils::PicCount();
}

}  // namespace

int PictureRowCount(std::size_t pictures) {
    // Rounds up: with 3 to a row, 7 pictures give (7 + 2) / 3 = 3 rows, and none give 0.
    return (static_cast<int>(pictures) + FitUtils::PicCount() - 1) / FitUtils::PicCount();
}

void FollowPictureColumns(const Owner& owner, std::function<void(int)> onChanged) {
    auto check = [onChanged = std::move(onChanged), columns = MeasureColumns()]() mutable {
        const int former = std::exchange(columns, MeasureColumns());
        if (former != columns) onChanged(former);
    };
    Screen::Current().OnChanged.Subscribe(owner, std::move(check));
}

}  // namespace mosaria
