#pragma once

#include <optional>

#include "menu_pages/home/picture_loader.h"
#include "model/saved_app_data.h"
#include "platform/ui/pointer.h"

namespace mosaria {

class Slider;
class Text;

/// The card that slides in to offer the puzzle last left unfinished, and out again after a while or at a swipe to the
/// right. It is out of sight at the negative of the anchored x at which the layout puts it.
class LastProgress : public Component, public PressListener {
public:
    Text* progressText = nullptr;
    Slider* progressBar = nullptr;
    RawImage* cover = nullptr;
    /// Pixels.
    float swipeThreshold = 40;

    /// Shows the card once its picture is there; not at all without an unfinished puzzle.
    void TryShow();
    void Show();
    /// At once, and also when it is still waiting for its picture.
    void Hide();
    void CloseSelf();
    void SetProgress(float progress);

    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnCreated() override;
    void ShowWith(TexturePtr picture);
    Routine WaitCloseSelf();
    void OnPictureClicked();

    std::optional<PlayedPuzzleData> data_;
    Vec2 shownPosition_{0};
    Tween slide_;
    PictureLoader loader_;
};

/// Places itself at the bottom right of its parent.
void BuildLastProgress(Node& root);

}  // namespace mosaria
