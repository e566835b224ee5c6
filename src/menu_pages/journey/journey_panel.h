#pragma once

#include <optional>
#include <vector>

#include "model/journey_records.h"
#include "platform/scene/single_instance.h"
#include "platform/tween/tween.h"
#include "ui_framework/menu/tab_overlay.h"

namespace mosaria {

class Button;
class Image;
class JourneyStepItem;
class RawImage;
class ScrollView;
class Text;

/// The journey tab: a map of the levels from the bottom upwards, and the way into the current one. It shows the
/// cached journey at once and asks the server at each opening until it has had an answer.
class JourneyPanel : public TabOverlay, public SingleInstance<JourneyPanel> {
public:
    static constexpr int kStepsPerBlock = 4;

    /// A block of road with a JourneyPath, and a block of JourneyStepItems in level order.
    Template pathPrefab;
    Template stepsPrefab;
    /// Both stack their blocks with the first at the top. The second is a child of the first.
    Node* contentParent = nullptr;
    Node* stepsParent = nullptr;
    ScrollView* scrollRect = nullptr;
    RawImage* bgImage = nullptr;
    /// The map and everything over it; hidden until there is a map.
    Node* mapView = nullptr;

    Button* playBtn = nullptr;
    Image* playImage = nullptr;
    Color disabledPlayColor;
    Text* playButtonText = nullptr;
    Text* levelText = nullptr;
    Node* completeText = nullptr;
    Text* timeText = nullptr;
    Text* titleText = nullptr;
    Button* awardPanelBtn = nullptr;

    /// The notice of a journey that is still locked.
    Node* emptyTips = nullptr;
    Text* emptyDiscText = nullptr;
    Node* loadTips = nullptr;

    float scrollAnimationDuration = 0.4f;

    void Open(OpenDataPtr openData) override;
    void OnPlayButtonClicked();
    void OnAwardPanelBtnClick();

    /// In level order.
    const std::vector<JourneyStepItem*>& StepItems() const { return stepItems_; }

private:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;

    // Getting a journey

    /// The map is built, and for the journey that is on now.
    bool HasMap() const;
    void LoadCachedDataAndDisplay();
    void RequestNewJourneyData();
    void OnJourneyFetched(const JourneyData* journey);

    // Building its map

    void ClearAndRecreateUI();
    Routine InitMap(JourneyData data);
    void CreateStepsMap();
    static void InitLevelsInfo();
    void CreateStepsGameObject();
    void AddPathBlock();

    // Showing the player's progress

    void RefreshPanelInfo();
    void RefreshPlayButtonState();
    void RefreshAllStepsStatus();
    void SetViewToCurLevel();
    void AnimateScrollTo(float target);

    std::vector<JourneyStepItem*> stepItems_;
    /// The journey whose map is built.
    std::optional<std::int64_t> mappedJourneyId_;
    RoutineHandle mapLoading_;
    Tween scrollTween_;
    bool isLoadedLocalData_ = false;
    bool isRefreshing_ = false;
    bool isRequested_ = false;
    bool needAnimScroll_ = false;
};

/// `barHeight` is what the tab bar covers along the bottom.
void BuildJourneyPanel(Node& root, float barHeight);

}  // namespace mosaria
