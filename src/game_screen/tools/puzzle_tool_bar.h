#pragma once

#include "platform/scene/node.h"

namespace mosaria {

class CustomStateButton;
class GamePanel;
class GetTipsAdItem;
class HintButton;
class Puzzle;
class PuzzleImageDisplayer;
class PuzzlePanel;
class PuzzlePiecesPanel;
class Text;
class ToolTips;

/// The game screen's five tools: the hint with its balance, edge pieces only, the reference picture, the broom and the
/// backgrounds. A journey level has only the hint.
class PuzzleToolBar : public Component {
public:
    // Filled by the layout.

    PuzzlePanel* puzzlePanel = nullptr;
    Puzzle* puzzle = nullptr;
    PuzzlePiecesPanel* puzzlePiecesPanel = nullptr;
    GamePanel* gamePanel = nullptr;
    GetTipsAdItem* adItem = nullptr;
    PuzzleImageDisplayer* pictureDisplayer = nullptr;
    /// What is seen of the theme panel.
    Node* bgChangeView = nullptr;
    HintButton* tipsButton = nullptr;
    ToolTips* toolTips = nullptr;
    /// Each is on the node of a Button.
    CustomStateButton* btnClear = nullptr;
    CustomStateButton* btnSort = nullptr;
    CustomStateButton* btnShowPicture = nullptr;
    CustomStateButton* btnChangeBG = nullptr;
    /// Its parent is shown and hidden with it.
    Text* journeyGameText = nullptr;
    /// Seconds without a snap before hints are offered for an ad.
    float totalCDTime = 20;

    // At the start of each game, in this order.

    void RefrashGameData();
    void RefreshToolBar();
    /// Hints cost nothing in this game.
    void SetUnlimitedTipsActive(bool isActive);

    /// In this game.
    int CurUseHintCount() const { return curUseHintCount_; }

    void OnButtonTipClicked();
    void OnButtonSortClicked();
    void OnButtonShowPictureClicked();
    void OnButtonClearClicked();
    void OnButtonChangeBGClicked();

private:
    void OnCreated() override;
    void OnFrame(float seconds) override;

    void ListenToButtons();
    void RefreshTipCountView();
    void ShowAdForHint();
    Routine RunHint();
    void ReceiveHints(int count);
    void OfferHintsForAd();
    void PointOutHint();
    void SetEdgePiecesOnly(bool isOn);

    float cdTimer_ = 0;
    bool isSortCornerPieces_ = false;
    /// The hint balance.
    int autoSnapCount_ = 0;
    int curGetHintCount_ = 0;
    int curUseHintCount_ = 0;
    bool isUnlimitedTipsActive_ = false;
    RoutineHandle hint_;
};

}  // namespace mosaria
