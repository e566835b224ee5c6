/*
 * Applies a theme to the background, the tray, the top bar and the buttons around the board. A
 * toggle that goes on calls ApplyTheme with its index, which loads the textures, sets the colours
 * from kThemes and tells each tool button whether the theme is the dark one. OnCreated applies
 * theme 0, so the screen is dressed before a toggle is touched.
 */
#include "game_screen/tools/puzzle_theme_change_panel.h"

#include "game_screen/game_panel.h"
#include "game_screen/tools/theme_colors.h"
#include "platform/core/log.h"
#include "platform/io/resources.h"
#include "platform/ui/toggle.h"
#include "ui_framework/messaging/message_bus.h"
#include "ui_framework/widgets/custom_state_button.h"

namespace mosaria {
namespace {

static_assert(std::size(kThemes) == PuzzleThemeChangePanel::kThemeCount);

/// Not through LoadSprite, which would keep every background that was ever tried.
void ShowThemePicture(Image& image, std::string_view kind, int index) {
    // Kind "bg" with index 2 gives "UI/bg/Frame2".
    const std::string path = fmt::format("UI/{}/Frame{}", kind, index);
    LogInfo("{}", path);
    const TexturePtr picture = FindResource(path) ? LoadTexture(path, {.mipmaps = true}) : nullptr;
    image.SetSprite(picture ? Sprite::FromTexture(picture) : nullptr);
    // White leaves the texture's own colours as they are; without a texture the image becomes a
    // plain area in the theme's colour.
    image.SetColor(picture ? Color::White() : kThemes[index].background);
}

}  // namespace

bool PuzzleThemeChangePanel::IsBlack(int index) {
    return index == kDarkTheme;
}

void PuzzleThemeChangePanel::OnCreated() {
    closeButton->OnClicked.Subscribe(*this, &PuzzleThemeChangePanel::ClosePanel);
    // A toggle's place in this list is its index into kThemes, so the layout must add them in
    // theme order.
    const std::vector<Toggle*> toggles = toggleGroupObj->FindAllBelow<Toggle>();
    for (int index = 0; index < std::ssize(toggles); ++index) {
        toggles[index]->GetNode().SetName(std::to_string(index));
        toggles[index]->OnValueChanged.Subscribe(*this, [this, index](bool isOn) {
            if (!isOn) return;
            ApplyTheme(index);
            // Logged from one: the theme at index 0 is reported as 1.
            gamePanel->LogEventBackGroundUse(index + 1);
        });
    }
    ApplyTheme(0);
}

void PuzzleThemeChangePanel::ApplyTheme(int index) {
    ShowThemePicture(*imgBG, "bg", index);
    ShowThemePicture(*imgBarBG, "barbg", index);
    ShowThemePicture(*selectViewBG, "barbg", index);
    topBarBG->SetColor(kThemes[index].topBar);
    imgShadowBG->SetColor(kThemes[index].shadow);
    // Reads the sprite that ShowThemePicture has just set on imgBG, so it must come after that
    // call.
    const Color veil = imgBG->GetSprite() ? kShadeOverTexture : Color::White();
    imgShadowBG->SetGradient(veil, veil);

    const bool isBlack = IsBlack(index);
    for (Image* plate : imgColorBGList) plate->SetColor(isBlack ? kDarkPlate : Color::White());
    backBtnImage->SetSprite(isBlack ? blackBackBtnSprite : backBtnSprite);
    for (CustomStateButton* button : toolButtonList) button->SetTheme(isBlack);
}

void PuzzleThemeChangePanel::ClosePanel() {
    GetNode().Child(0).SetActive(false);
    // The tool bar listens for this to switch off its background button.
    MessageBus::Publish(GameMessage::CloseChangeBgViewByCloseBtn);
}

}  // namespace mosaria
