#pragma once

#include <string>

#include "model/journey_records.h"
#include "ui_framework/menu/menu_overlay.h"

namespace mosaria {

class Button;
class JourneyAwardPrefab;
class ManualGridLayoutController;
class Text;

struct JourneyAwardPanelData : MenuOverlayOpenData {
    /// For the analytics: "travel" from the journey tab, "my" from the player's puzzles.
    std::string openSource;
};

/// The gallery of the postcards won in all journeys, newest first, each of which opens large to be saved or shared.
class JourneyAwardPanel : public MenuOverlay {
public:
    /// Its cells are postcards.
    ManualGridLayoutController* awardGrid = nullptr;
    Node* empty = nullptr;
    Button* closeBtn = nullptr;

    Node* detailView = nullptr;
    /// Opens and closes the detail view.
    TweenBase* tweenBase = nullptr;
    JourneyAwardPrefab* awardPrefab = nullptr;
    Text* journeyTital = nullptr;
    Button* closeDetailBtn = nullptr;
    Button* saveBtn = nullptr;
    Button* shareBtn = nullptr;

    /// Slides the gallery in over the main menu.
    static void Show(std::string openSource);

    void Open(OpenDataPtr openData) override;
    void OnCloseDetailClick();
    /// Both do nothing until the picture has come.
    void OnSaveClick();
    void OnShareClick();
    void OnCloseBtnClick();

private:
    void OnCreated() override;
    void OnShown() override;

    void PopulateAwards();
    void BindAwardItem(Node& cell, const JourneyAwardData& awardData);
    void OpenDetail(const JourneyAwardData& awardData);
    Routine CloseDetail();

    RoutineHandle moveCoroutine_;
};

void BuildJourneyAwardPanel(Node& root);

}  // namespace mosaria
