/*
 * Builds the toast: a queue component on the full-size root, and under the safe area a node that
 * slides as a whole, with the card inside. The queue gets the item, and the item gets its group,
 * title and progress strip.
 */
#include "menu_pages/daily_tasks/daily_task_popup.h"
#include "menu_pages/daily_tasks/daily_task_toast.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr Vec2 kCardSize{940, 172};
constexpr float kCardDrop = 14;
constexpr float kPadding = 26;
constexpr float kDiscSize = 120;
constexpr float kTitleHeight = 56;

}  // namespace

void BuildDailyTaskToast(Node& root) {
    auto& queue = root.Fill().Add<DailyTaskGamePanelQueue>();
    Node& toast = AddNode(AddSafeArea(root), "Toast", At(anchor::kTop, {0, 0}, kCardSize));
    auto& item = toast.Add<DailyTaskGamePanelItem>();
    queue.taskItem = &item;
    // On the sliding node rather than the card, beside the item that fades it and switches off its
    // touches.
    item.canvasGroup = &toast.Add<Group>();

    Node& card = AddCard(toast, "Card", At(anchor::kTop, {0, -kCardDrop}, kCardSize));
    Node& disc =
        AddShape(card, "Disc", palette::kAccentTint, kFullyRounded, At(anchor::kLeft, {kPadding, 0}, Vec2(kDiscSize)))
            .GetNode();
    AddIcon(disc, "Icon", "tasks", palette::kAccent, Sized(Vec2(metrics::kIconSize)));

    Insets insets = Insets::All(kPadding);
    // The words start at 26 + 120 + 26 = 172. Their height is 172 - 52 = 120, exactly the title's
    // 56 plus the 64 of the progress strip.
    insets.left += kDiscSize + kPadding;
    Node& words = AddNode(card, "Task", Filling(insets));
    item.tital = &AddLabel(words, "Name", {}, text_style::kBody.Bold().Left(), AlongTop(kTitleHeight));
    item.progress = &AddDailyTaskItem(words);
}

}  // namespace mosaria
