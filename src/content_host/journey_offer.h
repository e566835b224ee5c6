#pragma once

#include <string_view>

#include "model/journey_records.h"
#include "platform/core/clock.h"

namespace mosaria {

struct Catalogue;

// There is one journey. It ends with next month, so its end moves on before it can arrive, while its id, and with it
// the player's progress, stays.

JourneyData DescribeJourney(const Catalogue& catalogue, Date today, std::string_view language);
JourneyPopupData AnnounceJourney(const Catalogue& catalogue, Date today, std::string_view language);

}  // namespace mosaria
