#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/internal_app_settings.h"
#include "ui_framework/menu/menu_overlay.h"
#include "ui_framework/menu/screen_registry.h"

namespace mosaria {

class PositionTween;

/// On the root of a canvas: keeps its screens and their back stack, and slides the canvas in and out with the
/// PositionTween on its first child. Controllers are found by their node's name (see Settings::InternalAppSettings).
class MenuController : public Component {
public:
    /// Whether the canvas starts as the one that is shown; afterwards, whether it is.
    bool active = false;
    /// Where screens made from templates go; null for the controller's own node.
    Node* panelParentTransform = nullptr;

    // Across canvases

    /// Null when the name is not registered or its controller is no T.
    template <class T = MenuController>
    static T* GetMenuController(std::string_view name) {
        return dynamic_cast<T*>(FindController(name));
    }
    /// The page canvas that is shown and takes input.
    static MenuController* ActiveMenuController();
    static void SetActiveMenuController(MenuController* controller);
    static void SetActive(std::string_view name, bool state);

    template <class T>
    static T* ShowPopup(OpenDataPtr openData = nullptr) {
        MenuController* popups = FindController(Settings::InternalAppSettings::PopupMenuControllerName());
        return popups ? popups->OpenOverlay<T>(std::move(openData)) : nullptr;
    }

    /// The target slides in from the right, over the source, and opens a screen. Without `hasAnim` both repeat their
    /// last slides. Every switch with a name that is not registered logs an error and does nothing.
    template <class T>
    static T* SwitchFromToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName,
                                 OpenDataPtr data = nullptr, bool hasAnim = true) {
        MenuController* target = SlideForward(fromCanvasName, toCanvasName, hasAnim);
        return target ? target->OpenOverlay<T>(std::move(data)) : nullptr;
    }
    static void SwitchFromToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName,
                                   std::string_view overlayName, OpenDataPtr data = nullptr, bool hasAnim = true);

    /// The source slides out to the right and uncovers the target as it was left.
    static void SwitchBackToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName) {
        SlideBack(fromCanvasName, toCanvasName);
    }
    template <class T>
    static T* SwitchBackToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName, OpenDataPtr data) {
        MenuController* target = SlideBack(fromCanvasName, toCanvasName);
        return target ? target->OpenOverlay<T>(std::move(data)) : nullptr;
    }

    /// The size of a canvas in its own units; its width is the length of a slide.
    static Vec2 CanvasSizeDelta();
    static void SetContentMiddleCenter(Node& content);

    // This canvas

    /// Runs once, at creation or at the first request before it.
    void Initialize();
    /// Reads CanvasSizeDelta from this canvas again.
    void SetSize();
    /// Shows or hides the canvas with its slide. Showing hides the canvas that was active.
    virtual void SetActive(bool state);

    /// Makes the screen current, on top of the back stack, and opens it.
    void OpenOverlay(MenuOverlay* overlay, OpenDataPtr data = nullptr);
    void OpenOverlay(std::string_view overlayName, OpenDataPtr data = nullptr);
    void OpenOverlay(int index, OpenDataPtr data = nullptr);
    template <class T>
    T* OpenOverlay(OpenDataPtr data = nullptr) {
        T* overlay = GetOverlay<T>();
        if (overlay) OpenOverlay(overlay, std::move(data));
        return overlay;
    }

    /// Closes the top of the back stack and re-opens the screen below it, with no record.
    virtual void GoBack(bool animate);
    /// The same without the re-opening.
    void CloseCurrent(bool animate);
    /// Goes back from the current screen and dismisses any other; nothing for a screen that is not in the back stack.
    void CloseOverlay(MenuOverlay* overlay, bool animate);
    void CloseOverlay(std::string_view overlayName, bool animate);
    /// Takes the screen's lowest entry out of the back stack and closes it.
    void Dismiss(MenuOverlay& overlay, bool animate);

    /// Opens nothing, and enters the back stack only when that is empty.
    void SetCurrentOverlay(MenuOverlay& overlay);
    void SetCurrentOverlay(int index);

    /// The first screen that is a T; one is created, closed, from its template when there is none.
    template <class T>
    T* GetOverlay() {
        const std::vector<T*> existing = GetOverlays<T>();
        return existing.empty() ? AddOverlay<T>() : existing.front();
    }
    template <class T>
    std::vector<T*> GetOverlays() {
        Initialize();
        std::vector<T*> matches;
        for (const auto& overlay : overlays_)
            if (T* match = dynamic_cast<T*>(overlay.Get())) matches.push_back(match);
        return matches;
    }
    template <class T>
    T* AddOverlay() {
        const Template* build = FindScreenTemplate(typeid(T));
        return build ? AddOverlay<T>(*build) : nullptr;
    }
    template <class T>
    T* AddOverlay(const Template& build) {
        return dynamic_cast<T*>(Instantiate(ScreenName(typeid(T)), build));
    }

    using OverlayList = std::vector<Handle<MenuOverlay>>;
    const OverlayList& Overlays() const { return overlays_; }
    /// The last is the top.
    const OverlayList& OverlaysStack() const { return overlaysStack_; }
    bool IsOnTop(const MenuOverlay& overlay) const;
    /// The screen last made current, which may have closed since.
    MenuOverlay* CurrentOverlay() const { return currentOverlay_.Get(); }

protected:
    void OnCreated() override;
    /// The canvas has a new size. Comes also while it is hidden.
    virtual void OnCanvasFitted();
    /// False for a canvas that lies over the pages and takes no part in their switches.
    virtual bool IsPage() const { return true; }

    OverlayList& BackStack() { return overlaysStack_; }
    /// The screen is closing because another opens in its place, and keeps its entry for the way back.
    bool IsBeingCovered(const MenuOverlay& overlay) const { return covered_ == &overlay; }
    bool IsGoingBack() const { return isGoingBack_; }

private:
    static MenuController* FindController(std::string_view name);
    static MenuController* FindSliding(std::string_view name);
    /// Both give the target, or null when there was no switch.
    static MenuController* SlideForward(std::string_view fromCanvasName, std::string_view toCanvasName, bool hasAnim);
    static MenuController* SlideBack(std::string_view fromCanvasName, std::string_view toCanvasName);

    void Register();
    /// `hiddenAt` is where the canvas lies when it is hidden, in canvas widths from the centre.
    void AimSlide(float hiddenAt);
    void SetTakesInput(bool takesInput);

    MenuOverlay* FindByName(std::string_view overlayName);
    MenuOverlay* FindByIndex(int index);
    MenuOverlay* Instantiate(std::string name, const Template& build);
    void Cover(MenuOverlay& overlay);
    MenuOverlay* Top();

    PositionTween* tween_ = nullptr;
    OverlayList overlays_;
    OverlayList overlaysStack_;
    Handle<MenuOverlay> currentOverlay_;
    const MenuOverlay* covered_ = nullptr;
    int openings_ = 0;
    bool isGoingBack_ = false;
    bool initialized_ = false;
};

}  // namespace mosaria
