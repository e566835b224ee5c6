/*
 * Shows a month's name and progress, points its arrow, and raises each tap with the group index
 * that SetItemData stored last.
 */
#include "menu_pages/daily/month_head.h"

#include "menu_pages/daily/daily_calendar.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace mosaria {
namespace {

constexpr float kCollapsedAngle = 90;
constexpr float kTurnSeconds = 0.18f;

}  // namespace

void MonthHead::OnCreated() {
    button->OnClicked.Subscribe(*this, [this] { OnClicked.Raise(groupIndex_); });
}

void MonthHead::SetItemData(int groupIndex, const DailyMonth& month, bool expanded) {
    nameText->SetText(month.Name(Today().year()));
    descriptionText->SetText(month.Progress());

    const float angle = expanded ? 0 : kCollapsedAngle;
    StopTweens(*arrow);
    // The same group again turns the arrow, another group makes it jump. OnHidden resets the index
    // to -1, so the first data after hiding jumps as well.
    if (std::exchange(groupIndex_, groupIndex) == groupIndex)
        TweenRotation(*arrow, angle, kTurnSeconds);
    else
        arrow->SetRotation(angle);
}

}  // namespace mosaria
