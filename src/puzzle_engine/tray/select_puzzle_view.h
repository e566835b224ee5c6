#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace mosaria {

class Button;
class Group;
class PuzzlePiece;
class PuzzlePiecesPanel;
class ScrollView;
class SelectPuzzleItem;
class Text;

/// The places of `count` groups of pieces in a grid about the board's centre, row by row from the top. They move closer
/// together rather than leave the board.
std::vector<Vec2> GetOrderedBoardPositions(int count, const Rect& board, float pieceSize);

/// A sheet that slides up with a tile for every entry of the tray; the chosen ones are sent to the board, loose. It
/// opens when its tray asks, and needs a Group on its node.
class SelectPuzzleView : public Component {
public:
    // Filled by the layout.

    /// Makes a SelectPuzzleItem.
    Template selectPuzzleItem;
    Node* itemParents = nullptr;
    ScrollView* scroll = nullptr;
    PuzzlePiecesPanel* puzzlePiecesPanel = nullptr;
    Button* sendBtn = nullptr;
    Text* sendText = nullptr;
    Button* closeBtn = nullptr;
    Button* closeBtn2 = nullptr;
    /// Not above 0, a tile keeps its own size.
    float itemDisplaySize = -1;
    float animationDuration = 0.25f;
    Ease animationEase = Ease::OutQuad;

    void RefreshItems();
    void SendSelectedPiecesToBoard();
    void CloseView();

    /// Tiles, not pieces; one whose pieces have left the tray meanwhile does not count.
    int GetSelectedTrayPieceCount() const { return static_cast<int>(SelectedPieces().size()); }
    bool HasSelectedTrayPiece() const { return GetSelectedTrayPieceCount() > 0; }

private:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;

    void Open();
    Tween& SlideTo(Vec2 position);
    Vec2 HiddenPosition() const;
    SelectPuzzleItem& NextItem();
    void ClearItems();
    void UpdateSendButton();
    /// One piece of each selected tile that still holds one in the tray.
    std::vector<PuzzlePiece*> SelectedPieces() const;
    void SendToOverlayPosition(PuzzlePiece& piece, Vec2 targetCenter);

    /// Every tile that was ever made; the first `shownCount_` are in use.
    std::vector<SelectPuzzleItem*> itemPool_;
    std::size_t shownCount_ = 0;
    Group* canvasGroup_ = nullptr;
    Vec2 shownAnchoredPosition_{0};
    Tween viewTween_;
};

/// Builds it, hidden, over the whole of `parent`.
SelectPuzzleView& AddSelectPuzzleView(Node& parent, PuzzlePiecesPanel& tray);

}  // namespace mosaria
