/*
 * Turns ad placements into the names that events carry.
 */
#include "ads_analytics/analytics/analytics_records.h"

#include <array>

namespace mosaria {

JigsawADLogData JigsawADLogData::At(TimingType timing) {
    return {.trigger_timing = TimingName(timing)};
}

std::string TimingName(TimingType timing) {
    // The enum's value is the index, so both lists must keep the same order: hint_2 is 1 and picks
    // the second name. A value past the end makes at() throw.
    constexpr std::array kNames{"hint_1",
                                "hint_2",
                                "remove_watermark",
                                "triple_diamonds",
                                "home_free_diamonds",
                                "daily_reward_triple_diamonds",
                                "jigsaw_level_enter",
                                "jigsaw_level_exit",
                                "jigsaw_level_complete",
                                "app_resume_from_background"};
    return kNames.at(static_cast<std::size_t>(timing));
}

}  // namespace mosaria
