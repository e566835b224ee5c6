#pragma once

#include "platform/scene/node.h"

namespace mosaria {

class Text;

/// The base of a component that follows the Toggle on its node. It hears changes only: the layout sets the first look.
class ToggleFollower : public Component {
protected:
    void OnCreated() override;
    virtual void OnValueChanged(bool state) = 0;
};

/// Opens the tab whose position it has among the tab toggles.
class TabToggleComponent : public ToggleFollower {
public:
    /// Shown while selected; may be null.
    Node* selectObj = nullptr;

    void SelectToggle();

private:
    void OnValueChanged(bool state) override;
};

/// Makes a label bold and larger while the toggle is on.
class NewLabelToggleComponent : public ToggleFollower {
public:
    Text* objNormalLable = nullptr;
    int normalSize = 16;
    int selectSize = 18;

private:
    void OnValueChanged(bool state) override;
};

/// The same at the default sizes.
class LabelToggleComponent : public NewLabelToggleComponent {};

/// Shows one of two nodes; either may be null.
class CustomToggleComponent : public ToggleFollower {
public:
    Node* objNormal = nullptr;
    Node* objSelect = nullptr;

private:
    void OnValueChanged(bool state) override;
};

}  // namespace mosaria
