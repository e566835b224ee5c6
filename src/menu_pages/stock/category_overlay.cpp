/*
 * Shows the puzzles of one category and starts the one that is tapped. OpenCategory rebuilds the
 * list and then opens the page; each PuzzleItemWidget makes a PuzzleSettingWidget for every piece
 * count. A tap on a piece count, or on the card for its first one, ends in OpenPuzzle, which plays
 * at once or asks about the saved game.
 */
#include "menu_pages/stock/category_overlay.h"

#include "localisation/localize.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/menu/prompt_overlay.h"
#include "ui_framework/tween/transform_tweens.h"

namespace mosaria {

void CategoryOverlay::OnCreated() {
    MenuOverlay::OnCreated();
    backButton->OnClicked.Subscribe(*this, &CategoryOverlay::OnBack);
}

void CategoryOverlay::OpenCategory(const CategoryObject& categoryObject) {
    categoryObject_ = &categoryObject;
    LoadCategory();
    // The slide starts one page width to the side and ends in place. The width is read at each
    // opening, so a page that has changed size still starts fully outside, and the ends are set
    // before OpenOverlay shows the page.
    if (auto* slide = GetNode().Get<PositionTween>()) {
        slide->from = {GetNode().Size().x, 0};
        slide->to = {0, 0};
    }
    GetMenuController()->OpenOverlay(this);
}

void CategoryOverlay::LoadCategory() {
    categoryName->SetText(Localize(categoryObject_->Name));
    puzzlesParent->DestroyChildren();
    for (const PuzzleInfoObject& puzzle : categoryObject_->puzzles)
        puzzlesParent->AddChild(puzzle.id, puzzleWidgetPrefab).Get<PuzzleItemWidget>()->SetPuzzleInfo(puzzle);
    // The page is reused, so without this it would open where the last category was left.
    list->SetScrolled(0);
}

void PuzzleItemWidget::OnCreated() {
    GetNode().Get<Button>()->OnClicked.Subscribe(*this, &PuzzleItemWidget::OnButtonClick);
}

void PuzzleItemWidget::SetPuzzleInfo(const PuzzleInfoObject& puzzleInfo) {
    icon->SetTexture(puzzleInfo.Thumbnail());
    LoadPuzzleSettings(puzzleInfo);
}

void PuzzleItemWidget::LoadPuzzleSettings(const PuzzleInfoObject& puzzleInfo) {
    settingsParent->DestroyChildren();
    for (const PuzzleSettingsPtr& option : puzzleInfo.options) {
        const Node& node = settingsParent->AddChild(option->puzzleSettings.id, puzzleSettingsPrefab);
        // The template puts the widget on a button inside the new node, not on the node itself,
        // hence the search below it.
        node.FindBelow<PuzzleSettingWidget>()->SetPuzzleSettings({&puzzleInfo, &option->puzzleSettings});
    }
}

void PuzzleItemWidget::OnButtonClick() {
    // A puzzle without options has no such widget, and the tap does nothing.
    if (auto* first = settingsParent->FindBelow<PuzzleSettingWidget>()) first->OpenPuzzle();
}

void PuzzleSettingWidget::OnCreated() {
    GetNode().Get<Button>()->OnClicked.Subscribe(*this, &PuzzleSettingWidget::OpenPuzzle);
}

void PuzzleSettingWidget::SetPuzzleSettings(const PuzzleChoice& choice) {
    choice_ = choice;
    label->SetText(choice.Label());
}

void PuzzleSettingWidget::OpenPuzzle() {
    if (!FindSavedGame(choice_.puzzle->id, choice_.settings->id)) return LoadPuzzle(false);

    // The widget must sit below a MenuController that holds a PromptOverlay.
    MenuController& menu = *GetNode().FindAbove<MenuController>();
    PromptOverlay& prompt = *menu.GetOverlay<PromptOverlay>();
    // Makes one callback per answer, Play(true) for Yes and Play(false) for No. Each holds its own
    // copy of the choice, because LoadCategory may destroy this widget before the callback runs.
    const auto answer = [choice = choice_](bool tryLoad) { return [choice, tryLoad] { choice.Play(tryLoad); }; };
    prompt.SetPromptData(Localize("Load Game?"), "", Localize("Yes"), Localize("No"), answer(true), answer(false));
    prompt.CloseOnAccept();
    prompt.CloseOnReject();
    menu.OpenOverlay(&prompt);
}

}  // namespace mosaria
