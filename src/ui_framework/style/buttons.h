#pragma once

#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "ui_framework/style/labels.h"

namespace mosaria {

// Everything here gives under the finger, clicks, and fades while it is not interactable. What is seen of a button
// is its child "Face", so a screen may move and scale the button's own node freely.

struct ButtonLook {
    Color fill;
    Color ink;
    bool hasShadow = false;
};

namespace button_look {
inline constexpr ButtonLook kPrimary{palette::kAccent, palette::kCard, true};
inline constexpr ButtonLook kSecondary{palette::kAccentTint, palette::kAccent};
inline constexpr ButtonLook kAd{palette::kAd, palette::kCard, true};
/// Words alone: "No, thanks".
inline constexpr ButtonLook kQuiet{Color::Clear(), palette::kQuietInk};
}  // namespace button_look

namespace icon_button {
/// On the page or on a picture.
inline constexpr ButtonLook kRaised{palette::kCard, palette::kInk, true};
/// On a card.
inline constexpr ButtonLook kSubtle{palette::kPage, palette::kQuietInk};
}  // namespace icon_button

/// A pill with a label and, when one is named, an icon before it.
Button& AddButton(Node& parent, std::string name, const Wording& wording, const Placement& placement,
                  const ButtonLook& look, std::string_view icon = {});
Button& AddPrimaryButton(Node& parent, std::string name, const Wording& wording, const Placement& placement,
                         std::string_view icon = {});
Button& AddSecondaryButton(Node& parent, std::string name, const Wording& wording, const Placement& placement,
                           std::string_view icon = {});
/// With the video icon.
Button& AddAdButton(Node& parent, std::string name, const Wording& wording, const Placement& placement);

/// A round button. Any of the looks above will do.
Button& AddIconButton(Node& parent, std::string name, std::string_view icon, const Placement& placement,
                      const ButtonLook& look = icon_button::kRaised);

/// The parts of a button made above that has them. More icons and labels can be added to the label's parent.
Text& LabelOf(const Button& button);
Image& IconOf(const Button& button);

/// Buttons side by side whose labels are drawn at one size: the largest at which each of them fits. Of its node's
/// children, those made above take part.
class MatchedLabels : public LayoutRule {
public:
    void Arrange() override;
};

/// Two or more answers that share a popup's width, such as "Cancel" and "Restart", added after it in that order.
Node& AddAnswerRow(Node& parent, std::string name);

/// Makes any node, such as a card or a picture, a button that gives a little.
Button& MakeTappable(Node& node);
/// The press and the click alone, for a node that has a control already. `face` shrinks to `pressedScale`.
void AddPressEffect(Node& control, Node& face, float pressedScale = 0.9f);

/// A pill in a row of choices, as wide as its label.
class Chip : public Component {
public:
    Button* button = nullptr;
    Text* label = nullptr;
    Image* pill = nullptr;

    bool IsSelected() const { return isSelected_; }
    void SetSelected(bool selected);

private:
    bool isSelected_ = false;
};

/// Makes a chip of `node`, such as the root of a list row; AddChip adds one to a row or wrap layout.
Chip& MakeChip(Node& node, const Wording& wording);
Chip& AddChip(Node& parent, std::string name, const Wording& wording);

}  // namespace mosaria
