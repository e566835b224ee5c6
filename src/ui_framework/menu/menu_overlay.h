#pragma once

#include <string>

#include "model/menu_overlay_open_data.h"
#include "platform/scene/node.h"

namespace mosaria {

class Group;
class MenuController;
class TweenBase;

/// A screen, tab or popup: the component on its root. A tween on the same node shows and hides it, and a Group there
/// switches its input off while it is closed. A subclass that overrides a callback calls the base first.
class MenuOverlay : public Component {
public:
    bool closePreviousWhenOpened = true;
    std::string onBackSfx = "menu-back";
    /// Current and open from its start, without Open being called.
    bool isDefault = false;

    /// An open screen only takes the new record.
    virtual void Open(OpenDataPtr openData);
    /// Without animation a screen that has a tween stays active, in its start pose.
    virtual void Close(bool animate);
    /// Closes and leaves the back stack; with `goBack`, the current screen also re-opens the one below it.
    void CloseSelf(bool goBack, bool animate);
    /// The handler for a back button.
    virtual void OnBack();

    /// Its controls stop reacting, but touches do not pass through.
    virtual void BlockInput();
    void SetInteractable(bool state);
    void SetBlockRaycasts(bool state);
    bool Interactable() const;

    bool IsOpened() const { return isOpened_; }
    virtual bool IsCurrent() const;
    /// False for a screen that only floats over the others: it never becomes current, and closes none of them.
    virtual bool JoinsBackStack() const { return true; }
    /// Null for a screen outside the canvases.
    MenuController* GetMenuController() const;

    /// The record of the last Open.
    const OpenDataPtr& OpenData() const { return mOpenData_; }
    /// Null when there is none or it is no T.
    template <class T>
    std::shared_ptr<T> OpenDataAs() const {
        return std::dynamic_pointer_cast<T>(mOpenData_);
    }

protected:
    void OnCreated() override;
    void OnStart() override;

    /// Draws it over its sibling screens, except those that float.
    void BringToFront();

    /// Either may be null.
    Group* CanvasGroup() const;
    TweenBase* ShowTween() const;

private:
    OpenDataPtr mOpenData_;
    bool isOpened_ = false;
};

}  // namespace mosaria
