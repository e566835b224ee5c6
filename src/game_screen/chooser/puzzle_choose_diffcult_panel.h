#pragma once

#include <functional>

#include "game_screen/chooser/choose_diffcult_open_data.h"
#include "platform/render/texture.h"
#include "ui_framework/menu/menu_overlay.h"

namespace mosaria {

class Button;
class PieceCountWheel;
class RawImage;
class Slider;
class Text;

/// Shows the picture of a ChooseDiffcultMenuOverlayOpenData, lets the player choose a piece count or go on with a saved
/// game, and opens the game screen as soon as it has the full picture.
class PuzzleChooseDiffcultPanel : public MenuOverlay {
public:
    // Filled by the layout.

    Button* backButton = nullptr;
    RawImage* imgPuzzlePicture = nullptr;
    PieceCountWheel* wheel = nullptr;
    /// The reward of the count in the wheel's window.
    Node* objGemContent = nullptr;
    Text* txtRewardCount = nullptr;
    Button* btnPlay = nullptr;
    Text* txtButtonContent = nullptr;
    Slider* sliderProgress = nullptr;
    /// Shown for a finished picture; its buttons appear with the full picture.
    Node* saveShareGroup = nullptr;
    Button* savePicBtn = nullptr;
    Button* sharePicBtn = nullptr;

    /// Slides the chooser in over whichever page is shown.
    static void Show(PictureItemPtr picture);
    void Open(OpenDataPtr openData) override;
    /// Starts or continues the game, or asks first when that would replace a saved one.
    void OnClickStartGame();
    /// The player has agreed to give the saved game up.
    void OnClickRestartGame();
    void BackToMainCanvas();
    void OnPicSaveClick();
    void OnPicShareClick();

private:
    enum class Start { KeepingSave, Afresh };

    void OnCreated() override;
    void OnHidden() override;

    void ShowChoice();
    void ShowLoading(bool isLoading);
    void ShowSaveShareButtons(bool isShow);
    void PointAtPlayButton();
    void LogPageShow() const;

    Routine LoadFullPicture();
    void OnFullPicture(TexturePtr texture);

    void AskToRestart();
    void StartGame(Start start, int index);
    void OpenGame(Start start, int index);
    void OnStartGameComplete();

    std::shared_ptr<const ChooseDiffcultMenuOverlayOpenData> currentOpenData_;
    /// The full picture, once it is there.
    TexturePtr cacheTexture_;
    /// The start that waits for it.
    std::function<void()> startByLoadSuccess_;
    RoutineHandle download_;
    /// Owns whatever is under way for the picture that is shown.
    Scope visit_;
};

void BuildPuzzleChooseDiffcultPanel(Node& root);

}  // namespace mosaria
