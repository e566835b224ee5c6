#pragma once

#include "platform/scene/node.h"

namespace mosaria {

class Button;
class Text;

/// The game screen's end panel after a journey level: on to the next level, or back to the menu.
class JourneyGameOverView : public Component {
public:
    Button* moreBtn = nullptr;
    Button* nextLevelButton = nullptr;
    Text* levelText = nullptr;
    Text* discText = nullptr;
    /// Stops touches from Show until the game screen takes it away.
    Node* mask = nullptr;
    /// Seconds that the panel takes to rise.
    float duration = 0.5f;

    /// Call it after the finished game has been saved: it names the level that comes next.
    void Show();
    void Hide();
    void SetMaskShow(bool isShow);
    void LevelTextShow(int level);

    void OnClickedNextLevelButton();
    void OnClickedMoreButton();

private:
    void OnCreated() override;

    Vec2 targetPos_{0};
};

/// Adds the panel, hidden, along the bottom of `parent`, which should cover the screen.
JourneyGameOverView& AddJourneyGameOverView(Node& parent);

}  // namespace mosaria
