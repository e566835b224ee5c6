/*
 * Runs the end panel of a journey level, sliding it up to the place where the layout put it. The
 * progress held by JourneyDataManager decides the message and whether a next level is offered.
 * From there the player goes on through LoadJourneyGamePopup or leaves the gameplay.
 */
#include "game_screen/journey/journey_game_over_view.h"

#include "game_screen/journey/load_journey_game_popup.h"
#include "localisation/localize.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/progress/journey_data_manager.h"
#include "ui_framework/menu/navigation.h"

namespace mosaria {

void JourneyGameOverView::OnCreated() {
    // Taken once, before Show moves the node, so that repeated shows end at the same place.
    targetPos_ = GetNode().AnchoredPosition();
    moreBtn->OnClicked.Subscribe(*this, &JourneyGameOverView::OnClickedMoreButton);
    nextLevelButton->OnClicked.Subscribe(*this, &JourneyGameOverView::OnClickedNextLevelButton);
}

void JourneyGameOverView::Show() {
    Node& panel = GetNode().SetActive(true);
    // Starts one panel height lower: with a height of 720 and a target y of 0, it rises from -720.
    panel.SetAnchoredPosition(targetPos_ - Vec2(0, panel.Size().y));
    TweenAnchoredPosition(panel, targetPos_, duration);
    SetMaskShow(true);
    LevelTextShow(JourneyDataManager::Instance().GetJourneyCurrentLevel());
}

void JourneyGameOverView::Hide() {
    GetNode().SetActive(false);
}

void JourneyGameOverView::SetMaskShow(bool isShow) {
    mask->SetActive(isShow);
}

void JourneyGameOverView::LevelTextShow(int level) {
    const bool isCompleted = JourneyDataManager::Instance().IsCompleted();
    // The level text is this button's caption in the layout, so it disappears along with the
    // button.
    nextLevelButton->GetNode().SetActive(!isCompleted);
    discText->SetText(isCompleted ? Localize("The Journey is Complete!")
                                  : Localize("Let's continue to the next level"));
    levelText->SetText(Localize("Level {0}", level));
}

void JourneyGameOverView::OnClickedNextLevelButton() {
    if (PictureItemPtr next = JourneyDataManager::Instance().GetNextLevelData())
        LoadJourneyGamePopup::Show(std::move(next), LoadJourneyMenuOverlayOpenData::From::EndPanel);
    else
        OnClickedMoreButton();
}

void JourneyGameOverView::OnClickedMoreButton() {
    ReturnFromGameplay();
}

}  // namespace mosaria
