/*
 * Keeps the enlarged row in step with the dragged one and turns the scroll position into an index.
 * A tap only starts a glide, so taps and drags both report through OnScrolled, which plays the
 * sound, moves the mark and raises OnIndexChanged once per change.
 */
#include "game_screen/chooser/piece_count_wheel.h"

#include "platform/ui/button.h"
#include "services/media/play_sound.h"
#include "ui_framework/widgets/center_item_scroll_rect.h"

namespace mosaria {

int PieceCountWheel::IndexAt(float position) {
    // The borders lie halfway between six evenly spaced rests: 0.45 falls under the third border,
    // 0.5, and gives 2, while 0.9 and beyond give 5.
    constexpr float kBorders[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    return static_cast<int>(std::ranges::upper_bound(kBorders, position) - kBorders);
}

void PieceCountWheel::OnCreated() {
    smallScrollView->OnScrolled.Subscribe(*this, &PieceCountWheel::OnScrolled);
    for (int index = 0; index < std::ssize(items); ++index)
        items[index]->OnClicked.Subscribe(*this, [this, index] { SetCenterItem(index); });
}

void PieceCountWheel::SetCenterItem(int index) {
    centerItemScrollRect->SetCenterItem(index);
}

void PieceCountWheel::OnScrolled(float position) {
    bigScrollView->SetNormalizedPosition(position);
    const int index = IndexAt(position);
    if (std::exchange(lastShowIndex_, index) == index) return;
    PlaySound("wheel");
    for (int i = 0; i < std::ssize(maskGroup); ++i) maskGroup[i]->SetActive(i == index);
    OnIndexChanged.Raise(index);
}

}  // namespace mosaria
