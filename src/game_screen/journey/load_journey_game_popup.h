#pragma once

#include "model/picture_item_view_data.h"
#include "platform/render/texture.h"
#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Slider;
class Text;

struct LoadJourneyMenuOverlayOpenData : MenuOverlayOpenData {
    enum class From { Tab = 0, EndPanel = 1 };

    /// A level item.
    PictureItemPtr itemData;
    From openGameType = From::Tab;

    std::string PictureURL() const { return itemData ? itemData->PictureURL() : ""; }
    std::string PictureID() const { return itemData ? itemData->PictureID() : ""; }
};

/// Fetches a journey level's picture behind a loading bar, then opens the game screen on it. Closing it before that
/// gives the level up.
class LoadJourneyGamePopup : public PopupMenu {
public:
    Text* levelText = nullptr;
    Slider* sliderProgress = nullptr;
    /// Plays while the level loads.
    TweenBase* tweenBase = nullptr;

    static void Show(PictureItemPtr level, LoadJourneyMenuOverlayOpenData::From from);

    void Open(OpenDataPtr openData) override;
    void Close(bool animate) override;
    void OnClickCloseButton() override { BackToMainCanvas(); }
    void BackToMainCanvas();

private:
    using Request = std::shared_ptr<LoadJourneyMenuOverlayOpenData>;

    Routine Load(Request request);
    void EnterLevel(const Request& request, TexturePtr picture);

    Scope loading_;
};

void BuildLoadJourneyGamePopup(Node& root);

}  // namespace mosaria
