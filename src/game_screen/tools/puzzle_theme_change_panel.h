#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace mosaria {

class Button;
class CustomStateButton;
class GamePanel;
class Image;

/// Dresses the game screen in one of nine themes. Every run starts with the first. Its own node stays shown; what the
/// player opens and closes is that node's first child.
class PuzzleThemeChangePanel : public Component {
public:
    static constexpr int kThemeCount = 9;

    // Filled by the layout.

    Image* imgBG = nullptr;
    /// Marks where the picture goes.
    Image* imgShadowBG = nullptr;
    Image* topBarBG = nullptr;
    Image* imgBarBG = nullptr;
    /// The panel's own background.
    Image* selectViewBG = nullptr;
    /// Holds a Toggle for each theme, in their order.
    Node* toggleGroupObj = nullptr;
    /// The plates of the buttons.
    std::vector<Image*> imgColorBGList;
    SpritePtr backBtnSprite;
    SpritePtr blackBackBtnSprite;
    Image* backBtnImage = nullptr;
    std::vector<CustomStateButton*> toolButtonList;
    Button* closeButton = nullptr;
    GamePanel* gamePanel = nullptr;

    static bool IsBlack(int index);
    void ClosePanel();

private:
    void OnCreated() override;
    void ApplyTheme(int index);
};

}  // namespace mosaria
