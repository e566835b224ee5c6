#pragma once

#include <string_view>

#include "localisation/localize.h"
#include "platform/core/maths.h"

namespace mosaria {

/// One of the game's own ads. Each recommends a part of the game.
struct HouseCampaign {
    std::string_view id;
    TextKey headline;
    TextKey message;
    /// The resource of its illustration.
    std::string_view picture;
    /// Behind it when it fills the screen.
    Color backdrop;
};

/// The campaigns take turns; `turn` counts from 0.
const HouseCampaign& CampaignOfTurn(int turn);

}  // namespace mosaria
