#pragma once

#include "platform/scene/stage.h"
#include "support/test_app.h"
#include "ui_framework/menu/main_canvases.h"
#include "ui_framework/menu/popup_menu.h"
#include "ui_framework/style/kit.h"

namespace mosaria {

/// Long enough for any slide or fade to end.
inline constexpr double kSettle = 0.6;

template <int Number>
class Page : public MenuOverlay {};

/// A popup with the close button and a button of its own.
template <int Number>
class Popup : public PopupMenu {
public:
    Button* button = nullptr;
    std::function<void()> afterClose;

    void Close(bool animate) override {
        PopupMenu::Close(animate);
        if (afterClose) std::exchange(afterClose, {})();
    }
};

template <int Number>
void BuildPage(Node& root) {
    AddTopBar(MakePage(root.Add<Page<Number>>()), "Collections"_loc);
}

template <int Number>
void BuildPopup(Node& root) {
    auto& popup = root.Add<Popup<Number>>();
    const PopupFrame frame = MakePopup(popup, {.title = "The Journey is Complete!"_loc, .closeButton = true});
    AddParagraph(frame.body, "Text", "Not enough stars, Complete puzzles to earn more"_loc);
    popup.button = &AddPrimaryButton(frame.body, "Continue", "Continue"_loc, Sized(metrics::kButtonSize));
}

/// The main scene's canvases, with three pages and three popups that can be opened on them.
struct Menus {
    explicit Menus(const CanvasContents& contents = {}, HeadlessOptions options = {})
        : app(std::move(options)), canvases(BuildMainCanvases(Stage::Current().Root(), contents)) {
        Register(std::make_integer_sequence<int, 3>());
        app->Step();
    }

    template <int... Numbers>
    static void Register(std::integer_sequence<int, Numbers...>) {
        (RegisterScreen<Page<Numbers>>(BuildPage<Numbers>), ...);
        (RegisterScreen<Popup<Numbers>>(BuildPopup<Numbers>), ...);
    }

    void PressClose() {
        app->Wait(kSettle);
        app.Tap(canvases.popups.closeButton->GetNode());
        app->Wait(kSettle);
    }

    TestApp app;
    MainCanvases canvases;
};

inline OpenDataPtr AnyRecord() {
    return std::make_shared<MenuOverlayOpenData>();
}

}  // namespace mosaria
