#pragma once

// Everything that a layout is built from. Each builder takes the parent, the node's name, what it shows and where it
// goes, and gives back the part that the screen's behaviour needs:
//
//     void BuildRestartGamePopup(Node& root) {
//         auto& popup = root.Add<RestartGamePopup>();
//         const PopupFrame frame = MakePopup(popup, {.title = "Continue"_loc, .closeButton = true});
//         popup.playButton = &AddPrimaryButton(frame.body, "Play", "Play"_loc, Sized(metrics::kButtonSize));
//     }

#include "platform/ui/group.h"
#include "platform/ui/layout.h"
#include "ui_framework/menu/screen_registry.h"
#include "ui_framework/style/buttons.h"
#include "ui_framework/style/controls.h"
#include "ui_framework/style/labels.h"
#include "ui_framework/style/placement.h"
#include "ui_framework/style/screens.h"
#include "ui_framework/style/surfaces.h"
#include "ui_framework/style/theme.h"
