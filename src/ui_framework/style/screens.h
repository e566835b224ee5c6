#pragma once

#include "ui_framework/menu/menu_overlay.h"
#include "ui_framework/style/buttons.h"

namespace mosaria {

class PositionTween;

/// A child that covers the part of a full-screen node that is clear of cut-outs.
Node& AddSafeArea(Node& root);

// A layout starts by adding its screen's component to the root and handing it to one of the three Make functions.

/// An opaque page that covers its canvas and shows and hides at once, so leave it open while its canvas slides away.
/// Gives the part that is clear of cut-outs.
Node& MakePage(MenuOverlay& page, Color background = palette::kPage);

/// A tab that covers its parent and slides sideways; only the default one starts shown. Gives the part that is clear
/// of cut-outs and of a bar of `barHeight` along the bottom.
Node& MakeTab(MenuOverlay& tab, bool isDefault, float barHeight = 0);

struct PopupOptions {
    /// The body is then a column, as wide as the body, and the card is as high as what is added to it.
    static constexpr float kFitContent = 0;

    Wording title;
    /// Of the card.
    float height = kFitContent;
    float width = metrics::kPopupWidth;
    /// The shared one, in the card's top-right corner.
    bool closeButton = false;
};

struct PopupFrame {
    /// Dims the screen and stops touches; add a Button to it to close on a tap outside.
    Node& backdrop;
    Node& card;
    Text& title;
    /// The card below the title, less its padding.
    Node& body;
};

/// A card that springs up over a dim backdrop, and leaves the popups below it open.
PopupFrame MakePopup(MenuOverlay& popup, const PopupOptions& options);
/// The fade and the backdrop alone, for a popup that is no card. Gives the backdrop.
Node& MakeBarePopup(MenuOverlay& popup, Color backdrop = palette::kBackdrop);
/// Makes `node` spring up and shrink away as a popup made by MakeBarePopup shows and hides.
void SpringWithPopup(MenuOverlay& popup, Node& node);

/// The slide of canvases and tabs.
PositionTween& AddSlide(Node& node);

struct TopBar {
    Node& root;
    Text& title;
    Button& back;
};
/// Along the top of a page, metrics::kTopBarHeight high: a back button and a centred title.
TopBar AddTopBar(Node& parent, const Wording& title);
/// The same for a tab: a large title on the left, and room on the right. Gives the bar.
Node& AddTitleBar(Node& parent, const Wording& title);

struct EmptyState {
    Node& root;
    Text& message;
    /// Null when there is none.
    Button* action;
};
/// An icon and a message in the middle of `parent`, with a button when `action` says something.
EmptyState AddEmptyState(Node& parent, std::string name, std::string_view icon, const Wording& message,
                         const Wording& action = {});
/// The one for a list that could not be loaded, with its "Try again" button.
EmptyState AddTryAgainState(Node& parent, std::string name);

}  // namespace mosaria
