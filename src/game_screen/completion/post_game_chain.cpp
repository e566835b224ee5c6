/*
 * Decides which popups follow a finished puzzle and puts them into the shared event queue, so that
 * they come one after another. A reward with a postcard skips the queue and opens its popup
 * directly. Otherwise the reward comes first, and the remaining popups depend on completion
 * counts, stored preferences and the notification permission. The daily task functions only add
 * events, so something else has to set the queue going.
 */
#include "game_screen/completion/post_game_chain.h"

#include <charconv>
#include <limits>

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/game_screen_hooks.h"
#include "game_screen/rewards/get_reward_popup.h"
#include "game_screen/rewards/get_tips_popup.h"
#include "game_screen/rewards/lucky_double_manager.h"
#include "game_screen/rewards/reward_collection_popup.h"
#include "game_screen/tools/hint_balance.h"
#include "model/game_type.h"
#include "platform/device/device.h"
#include "platform/io/preferences.h"
#include "platform/tween/tween.h"
#include "services/progress/daily_task_manager.h"
#include "services/settings/shared_preferences.h"
#include "ui_framework/menu/navigation.h"
#include "ui_framework/messaging/event_queue_manager.h"
#include "ui_framework/utilities/time_format_utils.h"

namespace mosaria {
namespace {

using RewardType = GetRewardOverlayOpenData::RewardType;

constexpr std::string_view kRatingDisabledKey = "HasShowFavorablePopup";
constexpr std::string_view kDayCountKey = "Favorat_complete_count";

constexpr int kMostRatingPrompts = 3;
constexpr int kRatingCompletionOfDay = 2;
constexpr int kGiftCompletion = 3;
/// Long enough for the menu to slide in.
constexpr float kMenuArrivalSeconds = 0.5f;

EventQueueManager& Queue() {
    return EventQueueManager::Instence();
}

bool IsAnyPopupOpen() {
    const auto* popups = PopupCanvas();
    return popups && !popups->OverlaysStack().empty();
}

void OpenRewardPopup(const PuzzleReward& reward) {
    const RewardType type = reward.postcard ? RewardType::JourneyAward : RewardType::CompletePuzzle;
    MenuController::ShowPopup<GetRewardPopup>(
        std::make_shared<GetRewardOverlayOpenData>(reward.diamonds, type, reward.postcard));
}

// The reward is copied into the event, which may run after the caller's object is gone.
void ShowRewardGetPopup(const PuzzleReward& reward) {
    Queue().EnqueueEvent([reward] { OpenRewardPopup(reward); });
}

void ShowLuckyDoublePopup() {
    if (CompletedPuzzleCount() == 1 && GameState::CurrentGameType() == GameType::NormalGame)
        LuckyDoubleManager::Instence().ShowLuckDoublePopup();
}

void ShowFavorablePopup() {
    // Once the prompt is disabled or has been shown three times, the day's count is no longer kept
    // up either.
    if (Prefs().GetInt(kRatingDisabledKey) == 1 || Prefs().GetInt(kRatingShowCountKey) >= kMostRatingPrompts) return;
    const DayCount today = DayCount::After(Prefs().GetString(kDayCountKey), Today());
    Prefs().SetString(kDayCountKey, today.ToText());
    Prefs().Save();
    // An exact match, so the prompt is due on the second completion of a day and not again on the
    // third.
    if (today.count != kRatingCompletionOfDay) return;
    Queue().EnqueueEvent([] {
        // Counted when the prompt comes up and not when it is queued, so an event that never runs
        // uses up none of the three.
        Prefs().SetInt(kRatingShowCountKey, Prefs().GetInt(kRatingShowCountKey) + 1);
        GameScreenHooks::Current().OnRatingPromptDue.Raise();
    });
}

void ShowPushablePopup() {
    // Tests for the third completion exactly: a player who already has the permission then, or
    // declines, is not asked from here at the fourth.
    if (CompletedPuzzleCount() != kGiftCompletion || Device::Current().HasNotificationPermission()) return;
    Queue().EnqueueEvent([] {
        Device::Current().RequestNotificationPermission();
        // There is no popup of ours whose closing would continue the queue.
        EventQueueManager::ProcessNextEventLater();
    });
}

void ShowCollectionPopup() {
    if (CompletedPuzzleCount() == kGiftCompletion)
        Queue().EnqueueEvent(
            [] { MenuController::ShowPopup<RewardCollectionPopup>(std::make_shared<MenuOverlayOpenData>()); });
}

// The order of the calls is the order in which queued events are shown. On the third completion
// the permission request therefore precedes the collection popup.
void QueuePopups(const PuzzleReward& reward) {
    ShowRewardGetPopup(reward);
    ShowLuckyDoublePopup();
    ShowFavorablePopup();
    ShowPushablePopup();
    ShowCollectionPopup();
}

}  // namespace

void PostGameChain::Start(const PuzzleReward& reward) {
    if (reward.postcard) return OpenRewardPopup(reward);
    QueuePopups(reward);
    Queue().ProcessNextEvent();
}

void PostGameChain::StartInMenu(const PuzzleReward& reward) {
    if (reward.postcard) return OpenRewardPopup(reward);
    QueuePopups(reward);
    // The queue is started late, and not at all from here if some popup is already open by then,
    // so that two do not lie over each other.
    CallAfter(RunOwner(), kMenuArrivalSeconds, [] {
        if (!IsAnyPopupOpen()) Queue().ProcessNextEvent();
    });
}

void PostGameChain::PlayDailyTaskSettlement(std::vector<TaskAnimationData> steps) {
    if (steps.empty()) return;
    Queue().EnqueueEvent(
        [steps = std::move(steps)] { GameScreenHooks::Current().OnDailyTaskSettlementDue.Raise(steps); });
}

void PostGameChain::OnFirstDailyTasksShow() {
    if (CompletedPuzzleCount() == 1)
        Queue().EnqueueEvent([] { GameScreenHooks::Current().OnDailyTaskPopupDue.Raise(); });
}

void PostGameChain::OnAllDailyTasksCompletedAfterSettlement() {
    // Nothing is given unless rewards were really claimed, so a repeated call without new ones
    // adds no hint.
    if (!DailyTaskManager::Instance().ClaimAllCompletedRewards()) return;
    // The hint is stored before the popup is queued, so it is kept even if the player leaves
    // before seeing it.
    StoreHintBalance(StoredHintBalance() + 1);
    Queue().EnqueueEvent([] { MenuController::ShowPopup<GetTipsPopup>(std::make_shared<GetTipsOverlayOpenData>()); });
}

// With "1_" and today's stamp stored, the result is 2. Another day's stamp, an empty text or an
// unreadable number starts again at 1.
DayCount DayCount::After(std::string_view stored, Date today) {
    DayCount next{.count = 1, .day = DayStamp(today)};
    int count = 0;
    const auto [rest, error] = std::from_chars(stored.data(), stored.data() + stored.size(), count);
    // The largest int is refused because adding 1 to it below would overflow.
    const bool isReadable = error == std::errc() && count >= 0 && count < std::numeric_limits<int>::max();
    // What follows the number must match entirely, so extra characters after the day also restart
    // the count.
    if (isReadable && stored.substr(rest - stored.data()) == '_' + next.day) next.count = count + 1;
    return next;
}

std::string DayCount::ToText() const {
    // After reads this same form back, so the separator and the order have to change in both
    // places together.
    return std::to_string(count) + '_' + day;
}

}  // namespace mosaria
