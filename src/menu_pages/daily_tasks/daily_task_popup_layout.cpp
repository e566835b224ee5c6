/*
 * Builds the daily task popup: a countdown chip at the top of the body and a column of three task
 * rows below it. Each row pairs an icon disc with a name, a description and a progress strip.
 * AddDailyTaskItem makes that strip and connects the DailyTaskItem to its nodes; it is also called
 * by the layout of the in-game toast, so a change to it shows in both places.
 */
#include "menu_pages/daily_tasks/daily_task_popup.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kCardHeight = 1330;
constexpr float kCardWidth = 1040;

constexpr Vec2 kCountdownSize{316, 84};
constexpr float kCountdownRaise = 30;
constexpr float kClockSize = 46;
constexpr float kClockInset = 30;

// Three rows of 290 with two gaps of 32 end at 110 + 870 + 64 = 1044 below the top of the body. A
// further row or a taller one has to fit within kCardHeight together with the popup's frame.
constexpr float kRowsTop = 110;
constexpr float kRowHeight = 290;
constexpr float kRowGap = 32;
constexpr float kRowPadding = 36;
constexpr float kDiscSize = 150;
constexpr float kDiscIconSize = 80;
constexpr float kNameHeight = 64;
constexpr float kDescriptionHeight = 84;

constexpr float kProgressHeight = 64;
constexpr float kBarHeight = 28;
constexpr float kCountWidth = 170;
constexpr float kMarkIconSize = 42;

Text& AddCountdown(Node& body) {
    Node& chip = AddShape(body, "Countdown", palette::kAccentTint, kFullyRounded,
                          At(anchor::kTop, {0, kCountdownRaise}, kCountdownSize))
                     .GetNode();
    // The clock spans 30 to 76 from the left, and the time starts at 1.7 * 30 + 46 = 97, which
    // leaves 21 between them.
    AddIcon(chip, "Icon", "clock", palette::kAccent, At(anchor::kLeft, {kClockInset, 0}, Vec2(kClockSize)));
    // From the left, so that the digits do not shift as they change.
    return AddLabel(chip, "Time", {}, text_style::kBody.Bold().In(palette::kAccent).Left(),
                    Filling({.left = 1.7f * kClockInset + kClockSize}));
}

DailyTaskItem& AddTaskRow(Node& rows, std::string name, std::string_view icon, TextKey title, TextKey description) {
    Node& row = AddShape(rows, std::move(name), palette::kPage, metrics::kCardRadius, Sized({0, kRowHeight})).GetNode();
    Node& disc =
        AddShape(row, "Disc", palette::kAccentTint, kFullyRounded, At(anchor::kLeft, {kRowPadding, 0}, Vec2(kDiscSize)))
            .GetNode();
    AddIcon(disc, "Icon", icon, palette::kAccent, Sized(Vec2(kDiscIconSize)));

    Insets insets = Insets::All(kRowPadding);
    // The words start at 36 + 150 + 36 = 222, past the disc and its padding on both sides.
    insets.left += kDiscSize + kRowPadding;
    Node& words = AddNode(row, "Task", Filling(insets));
    // The padding leaves 290 - 72 = 218 of height. The name takes 64, the description 84 and the
    // progress strip 64, 212 in all, so only 6 is spare.
    AddLabel(words, "Name", title, text_style::kBody.Bold().Left(), AlongTop(kNameHeight));
    AddLabel(words, "Description", description, text_style::kCaption.Left().Wrapped(),
             AlongTop(kDescriptionHeight, kNameHeight));
    return AddDailyTaskItem(words);
}

}  // namespace

DailyTaskItem& AddDailyTaskItem(Node& parent) {
    Node& root = AddNode(parent, "Progress", AlongBottom(kProgressHeight));
    auto& item = root.Add<DailyTaskItem>();
    // Centres the bar in the strip: (64 - 28) / 2 = 18 above and below.
    const float barInset = (kProgressHeight - kBarHeight) / 2;
    item.progressSP =
        &AddProgressBar(root, "Bar", Filling({.right = kCountWidth, .top = barInset, .bottom = barInset}));

    // As wide as the room that the bar leaves at the right, so the two do not overlap.
    Node& count = AddNode(root, "Count", At(anchor::kRight, {0, 0}, {kCountWidth, kProgressHeight}));
    count.Add<LabelRow>(0.0f).alignment = anchor::kRight;
    item.num = &AddLabel(count, "Current", {}, text_style::kBody.Size(40).Bold().In(palette::kAccent), Sized({0, 0}));
    item.targetText = &AddLabel(count, "Target", {}, text_style::kCaption.Size(40).Bold(), Sized({0, 0}));
    // Shares the row with the two count labels. SetCount shows either them or this mark, so both
    // forms end at the right edge.
    item.completeObj =
        &AddShape(count, "Done", palette::kAccent, kFullyRounded, Sized(Vec2(kProgressHeight))).GetNode();
    AddIcon(*item.completeObj, "Icon", "check", palette::kCard, Sized(Vec2(kMarkIconSize)));
    return item;
}

void BuildDailyTaskPopup(Node& root) {
    auto& popup = root.Add<DailyTaskPopup>();
    const PopupFrame frame =
        MakePopup(popup, {.title = "Daily Tasks"_loc, .height = kCardHeight, .width = kCardWidth, .closeButton = true});
    popup.countdownText = &AddCountdown(frame.body);

    Node& rows = AddNode(frame.body, "Tasks", Filling({.top = kRowsTop}));
    auto& column = rows.Add<ColumnLayout>();
    // The rows are made with a width of 0 and get their real width from the column.
    column.fillWidth = true;
    column.spacing = Vec2(kRowGap);
    // The numbers in these descriptions are fixed text. They match the fallback targets 1, 2 and
    // 100 in RefreshUI, but do not follow the targets in the task configs.
    popup.dailyCompleteItem =
        &AddTaskRow(rows, "DailyPuzzle", "calendar", "Complete Daily Puzzle"_loc, "Complete 1 daily puzzle"_loc);
    popup.puzzle100CompleteItem = &AddTaskRow(rows, "LargePuzzles", "trophy", "Complete 100-Piece Puzzles"_loc,
                                              "Complete 2 puzzles with 100 pieces"_loc);
    popup.puzzleOnBoardItem =
        &AddTaskRow(rows, "Pieces", "puzzle", "Assemble 100 Pieces"_loc, "Place a total of 100 puzzle pieces"_loc);
}

}  // namespace mosaria
