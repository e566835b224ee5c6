/*
 * Keeps the time window of the lucky double. The start time lives in a per-run object, while the
 * mark that the notice was shown goes to the preferences, so a later run neither repeats the
 * notice nor resumes the window.
 */
#include "game_screen/rewards/lucky_double_manager.h"

#include "game_screen/rewards/get_reward_popup.h"
#include "platform/core/clock.h"
#include "platform/core/run_state.h"
#include "platform/io/preferences.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/messaging/event_queue_manager.h"

namespace mosaria {
namespace {

constexpr std::string_view kShownKey = "HasShowLuckyDouble";
constexpr std::chrono::seconds kDuration = std::chrono::hours(2);

}  // namespace

LuckyDoubleManager& LuckyDoubleManager::Instence() {
    return PerRun<LuckyDoubleManager>();
}

bool LuckyDoubleManager::HasLuckyDouble() const {
    // Inclusive at the end: started at 1000, it holds up to 8200, as two hours are 7200 s.
    return luckyDoubleStartTime > 0 && UnixSeconds() - luckyDoubleStartTime <= kDuration.count();
}

bool LuckyDoubleManager::ShowLuckDoublePopup() {
    if (Prefs().GetInt(kShownKey) != 0) return false;
    EventQueueManager::Instence().EnqueueEvent([] {
        // Runs when the queue reaches the entry, so time spent waiting there does not shorten the
        // window.
        Prefs().SetInt(kShownKey, 1);
        Instence().luckyDoubleStartTime = UnixSeconds();
        MenuController::ShowPopup<GetRewardPopup>(
            std::make_shared<GetRewardOverlayOpenData>(0, GetRewardOverlayOpenData::RewardType::LuckyDouble));
    });
    return true;
}

}  // namespace mosaria
