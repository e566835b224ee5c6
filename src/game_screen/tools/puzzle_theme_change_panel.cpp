#include "game_screen/tools/puzzle_theme_change_panel.h"

#include "game_screen/game_panel.h"
#include "platform/core/log.h"
#include "platform/io/resources.h"
#include "platform/ui/toggle.h"
#include "ui_framework/messaging/message_bus.h"
#include "ui_framework/widgets/custom_state_button.h"

namespace mosaria {
namespace {

struct ThemeColors {
    Color shadow;
    Color topBar;
    /// For an image that has no picture in this theme.
    Color background = Color::White();
};

constexpr Color Rgb(int red, int green, int blue) {
    return Color::Rgb(red << 16 | green << 8 | blue);
}

constexpr ThemeColors kThemes[PuzzleThemeChangePanel::kThemeCount] = {
    {Rgb(239, 239, 239), Rgb(243, 255, 247), Rgb(247, 247, 247)},
    {Rgb(175, 206, 183), Rgb(192, 219, 237), Rgb(202, 227, 210)},
    {Rgb(193, 181, 211), Rgb(194, 182, 214), Rgb(214, 205, 231)},
    {Rgb(87, 66, 40), Rgb(116, 90, 58)},
    {Rgb(82, 51, 29), Rgb(96, 62, 40)},
    {Rgb(154, 138, 123), Rgb(224, 205, 178)},
    {Rgb(37, 61, 87), Rgb(55, 83, 116)},
    {Rgb(92, 118, 21), Rgb(109, 140, 25)},
    {Rgb(31, 32, 34), Rgb(22, 22, 24)}};
constexpr int kDarkTheme = 8;
constexpr Color kDarkPlate = HexToColor(0x7F000000);
/// The grain shows through the board's shade.
constexpr Color kShadeOverTexture = HexToColor(0xB4FFFFFF);

/// Not through LoadSprite, which would keep every background that was ever tried.
void ShowThemePicture(Image& image, std::string_view kind, int index) {
    const std::string path = fmt::format("UI/{}/Frame{}", kind, index);
    LogInfo("{}", path);
    const TexturePtr picture = FindResource(path) ? LoadTexture(path, {.mipmaps = true}) : nullptr;
    image.SetSprite(picture ? Sprite::FromTexture(picture) : nullptr);
    image.SetColor(picture ? Color::White() : kThemes[index].background);
}

}  // namespace

bool PuzzleThemeChangePanel::IsBlack(int index) {
    return index == kDarkTheme;
}

void PuzzleThemeChangePanel::OnCreated() {
    closeButton->OnClicked.Subscribe(*this, &PuzzleThemeChangePanel::ClosePanel);
    const std::vector<Toggle*> toggles = toggleGroupObj->FindAllBelow<Toggle>();
    for (int index = 0; index < std::ssize(toggles); ++index) {
        toggles[index]->GetNode().SetName(std::to_string(index));
        toggles[index]->OnValueChanged.Subscribe(*this, [this, index](bool isOn) {
            if (!isOn) return;
            ApplyTheme(index);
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
    const Color veil = imgBG->GetSprite() ? kShadeOverTexture : Color::White();
    imgShadowBG->SetGradient(veil, veil);

    const bool isBlack = IsBlack(index);
    for (Image* plate : imgColorBGList) plate->SetColor(isBlack ? kDarkPlate : Color::White());
    backBtnImage->SetSprite(isBlack ? blackBackBtnSprite : backBtnSprite);
    for (CustomStateButton* button : toolButtonList) button->SetTheme(isBlack);
}

void PuzzleThemeChangePanel::ClosePanel() {
    GetNode().Child(0).SetActive(false);
    MessageBus::Publish(GameMessage::CloseChangeBgViewByCloseBtn);
}

}  // namespace mosaria
