#pragma once

#include <array>

#include "game_screen/completion/recommendations.h"
#include "platform/scene/node.h"

namespace mosaria {

class Button;
class RecommendItem;

/// The game screen's end panel after a normal puzzle: two pictures to go on with, and the way back to the menu.
class GameOverView : public Component {
public:
    Button* moreBtn = nullptr;
    /// Behind the pictures; shown only when both were found.
    Node* bg = nullptr;
    /// Stops touches from Show until the game screen takes it away.
    Node* mask = nullptr;
    std::array<RecommendItem*, 2> recommendItems{};
    /// Seconds that the panel takes to rise.
    float duration = 0.5f;

    /// Starts choosing the pictures to offer after `current`, which may be null.
    void GetRecommendDatas(const BasePictureItemViewData* current);
    void Show();
    void Hide();
    void SetMaskShow(bool isShow);
    void OnClickedMoreButton();
    static void ShowAd();

private:
    void OnCreated() override;
    Routine Recommend(RecommendationSource source);
    Routine SlideIn();

    Vec2 targetPos_{0};
    Scope choosing_;
};

/// Adds the panel, hidden, along the bottom of `parent`, which should cover the screen.
GameOverView& AddGameOverView(Node& parent);

}  // namespace mosaria
