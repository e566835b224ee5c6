/*
 * Compares UTC dates, not elapsed hours, so a first run at 23:50 counts for ten minutes.
 */
#include "game_screen/game_util.h"

#include "ads_analytics/startup/app_domain.h"

namespace mosaria {

bool GameUtil::IsWithinTwoDay() {
    const std::optional<Instant> firstOpen = AppDomain::FirstOpenTime();
    return firstOpen && UtcDate(Now()) <= UtcDate(*firstOpen);
}

}  // namespace mosaria
