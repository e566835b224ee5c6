/*
 * Fills the home tab's two sections, saved games to continue and random puzzles to begin. Both
 * UpdateWidget methods work alike: they take cards by index through ShowCard, hide the cards left
 * over, and hide the whole section when nothing was shown. Cards are kept and refilled between
 * updates. A tap runs the shared OnClick, where the virtual LoadSavedGame decides between resuming
 * and starting anew.
 */
#include "menu_pages/stock/home_tab.h"

#include <fmt/format.h>

#include "model/internal_app_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "puzzle_engine/generation/puzzle_tools.h"
#include "services/save/save_game_service.h"
#include "services/settings/data_handler.h"

namespace mosaria {
namespace {

/// Shows the card at `index`, which is made when there are not that many yet.
template <class Widget>
Widget& ShowCard(Node& parent, int index, const Template& prefab) {
    // Indices must rise without gaps from 0, since a new card goes to the end: with three cards,
    // index 3 makes the fourth.
    Node& card = index < parent.ChildCount() ? parent.Child(index) : parent.AddChild("Puzzle", prefab);
    return *card.SetActive(true).Get<Widget>();
}

void HideCardsFrom(const Node& parent, int first) {
    // With five cards and three in use, this hides those at 3 and 4.
    for (int index = first; index < parent.ChildCount(); ++index) parent.Child(index).SetActive(false);
}

}  // namespace

void PlayRadomWidget::OnCreated() {
    GetNode().Get<Button>()->OnClicked.Subscribe(*this, &PlayRadomWidget::OnClick);
}

void PlayRadomWidget::UpdateData(const PuzzleChoice& choice) {
    // The choice points at the puzzle and its settings, so both must outlive the card.
    choice_ = choice;
    icon->SetTexture(choice.puzzle->Thumbnail());
    puzzleSettingLabel->SetText(choice.Label());
}

void ContinuePlayingWidget::UpdateData(const PuzzleChoice& choice, int progress) {
    progressLabel->SetText(fmt::format("{}%", progress));
    // Qualified, because this class's UpdateData hides the base's.
    PlayRadomWidget::UpdateData(choice);
}

void ContinuePlayingSection::UpdateWidget() {
    int shown = 0;
    for (const SavedGameData& save : SaveGameService::GetAllSavedGames()) {
        const std::optional<PuzzleChoice> choice = ChoiceOfSave(DataHandler::Instance()->categoriesRepository, save);
        // Skipped before shown goes up, so the cards in use stay without a gap.
        if (!choice) continue;
        const int progress = PuzzleTools::GetProgress(save, choice->settings->columns, choice->settings->rows);
        ShowCard<ContinuePlayingWidget>(*widgetsParent, shown++, continueWidgetPrefab).UpdateData(*choice, progress);
    }
    HideCardsFrom(*widgetsParent, shown);
    // This also brings a hidden section back, so UpdateWidget has to be called on it while it is
    // inactive.
    GetNode().SetActive(shown > 0);
}

void PickRandomSection::UpdateWidget() {
    int shown = 0;
    for (const PuzzleChoice& choice :
         PickRandomChoices(DataHandler::Instance()->categoriesRepository, SaveGameService::GetAllSavedGames(),
                           Settings::InternalAppSettings::HomeTabRandomPuzzleCount))
        ShowCard<PlayRadomWidget>(*widgetsParent, shown++, playRandomPrefab).UpdateData(choice);
    HideCardsFrom(*widgetsParent, shown);
    GetNode().SetActive(shown > 0);
}

}  // namespace mosaria
