/*
 * Follows a solved puzzle from its last piece through the show, the reward popup and the
 * recommendations to the next game. Most tests solve a real board with the fixture's hands; two
 * start the post-game chain directly, because it reads the completion count from the preferences
 * and can then be tried at chosen counts. What follows a reward waits in the shared event queue,
 * so several checks look at its length or step it by hand. The last test covers the stored per-day
 * counter on its own.
 */
#include "game_screen/completion/game_over_view.h"
#include "game_screen/completion/recommend_item.h"
#include "game_screen/game_screen_fixture.h"
#include "game_screen/game_screen_hooks.h"
#include "game_screen/rewards/get_reward_popup.h"
#include "platform/headless/recording_device.h"
#include "platform/io/preferences.h"
#include "platform/ui/image.h"
#include "puzzle_engine/board/puzzle.h"
#include "services/progress/daily_task_manager.h"
#include "services/save/save_app_service.h"
#include "ui_framework/messaging/event_queue_manager.h"

namespace mosaria {
namespace {

class Completion : public GameScreenTest {
protected:
    static int Completions() { return Prefs().GetInt("jigsaw_complete_num"); }

    // Waits for the popup to open, takes the plain reward and leaves time for what follows it. A
    // failed ASSERT_TRUE returns from this helper only, so the calling test carries on after it.
    void TakeReward() {
        ASSERT_TRUE(app->WaitUntil(IsShowing<GetRewardPopup>));
        Popup<GetRewardPopup>()->OnClickedCommonRewardButton();
        app->Wait(4);
    }
};

TEST_F(Completion, TheFramedPictureIsWhatThePiecesShowedAndARecommendationLeadsOn) {
    const auto game = Record();
    // Twice as wide as it is high, so the final picture must show the same centred square that the
    // pieces did: 200 of 400 pixels starting at 100, which as texture coordinates is x 0.25 and
    // width 0.5 over the full height.
    game->texture = Texture::FromBitmap(Bitmap::Filled({400, 200}, Color::White()));
    game->isDailyPuzzle = true;
    Play(game).Solve();
    app->Wait(4);
    EXPECT_FALSE(Game().gameOverView->IsShown());
    EXPECT_EQ(Game().puzzle->imgPuzzleFinal->UvRect(), (Rect{0.25f, 0, 0.5f, 1}));
    EXPECT_TRUE(SaveAppService::IsFinish(game->PictureID()));
    DailyTaskManager& tasks = DailyTaskManager::Instance();
    // One finished daily puzzle of 36 pieces has to move each task forward except those of type
    // CompletePuzzle_100, which have to stay at zero.
    for (const TaskProgressData& task : tasks.GetAllTaskProgress())
        EXPECT_EQ(task.currentValue > 0, tasks.GetTaskConfig(task.taskId)->taskType != TaskType::CompletePuzzle_100);

    TakeReward();
    Popup<GetRewardPopup>()->OnClickCloseButton();
    app->Wait(0.5);
    // One event for each of the two recommended covers, which come only after the reward popup has
    // closed.
    EXPECT_EQ(telemetry.Count("image_cover_show"), 2);
    app.Tap(Game().gameOverView->recommendItems[1]->GetNode());
    app->Wait(0.5);
    EXPECT_TRUE(Chooser().OpenDataAs<ChooseDiffcultMenuOverlayOpenData>()->itemData->IsRecommend);

    // Starting the recommended picture has to undo the show: the view of the finished game goes
    // away and the puzzle returns to scale 1, since the same game screen is used again.
    app.Tap(Chooser().btnPlay->GetNode());
    Hands(app.Host()).Place(1);
    EXPECT_FALSE(Game().gameOverView->IsShown());
    EXPECT_EQ(Game().puzzle->GetNode().Scale(), Vec2(1));
}

// Leaves once at the very end of the solve and once 0.8 seconds into the show. Either way the
// completion is counted once and pays 5 diamonds, so the totals go from 11 and 5 to 12 and 10.
TEST_F(Completion, LeavingDuringTheShowCountsAndRewardsOnceAndTheNextPuzzleStartsClean) {
    Prefs().SetInt("jigsaw_complete_num", 10);
    Prefs().SetInt("HasShowFavorablePopup", 1);
    int finished = 0;
    for (const double stay : {0.0, 0.8}) {
        // The increment picks a fresh picture for each round and also makes `finished` the number
        // of completed games for the checks below.
        Play(Record(finished++)).Solve();
        app->Wait(stay);
        Leave();
        TakeReward();
        EXPECT_EQ(Completions(), 10 + finished);
        EXPECT_EQ(SaveAppService::GetDiamand(), 5 * finished);
        EXPECT_EQ(telemetry.Count("jigsaw_complete"), finished);
    }
    Play(Record(finished)).Place(1);
    // Long enough for anything still pending from the earlier shows to turn up over the new game.
    app->Wait(6);
    EXPECT_FALSE(Game().gameOverView->IsShown());
    EXPECT_FALSE(IsShowing<GetRewardPopup>());
}

// Each row gives the stored completion count, whether a day passes first, the entries still queued
// behind the reward, and the running total of rating prompts. The rows depend on each other: what
// an earlier completion has already shown, and on which day, affects what is due later, so they
// can't be reordered or run singly.
TEST_F(Completion, TheChainHoldsWhatIsDueAtEachCompletion) {
    int ratingPrompts = 0;
    GameScreenHooks::Current().OnRatingPromptDue.Subscribe(RunOwner(), [&] { ++ratingPrompts; });
    const struct {
        int completions;
        bool isNextDay;
        int afterReward, ratingPrompts;
    } steps[] = {
        {1, false, 1, 0},  // the lucky double
        {2, false, 1, 1},  // the rating prompt
        {3, false, 2, 1},  // the permission and the gift
        {4, true, 0, 1},  {5, false, 1, 2}, {6, true, 0, 2}, {7, false, 1, 3}, {8, true, 0, 3}, {9, false, 0, 3},
    };
    EventQueueManager& queue = EventQueueManager::Instence();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.completions);
        if (step.isNextDay) app->Clock().Advance(24 * 60 * 60);
        Prefs().SetInt("jigsaw_complete_num", step.completions);
        PostGameChain::Start({.diamonds = 5});
        EXPECT_TRUE(IsShowing<GetRewardPopup>());
        EXPECT_EQ(queue.GetQueueCount(), step.afterReward);
        // Closes the popup without going through its buttons, then moves the queue on by hand, so
        // the length checked above is what the chain itself had lined up.
        Popup<GetRewardPopup>()->CloseSelf(false, false);
        queue.ProcessNextEvent();
        app->Step(2);
        EXPECT_TRUE(queue.IsQueueEmpty());
        EXPECT_EQ(ratingPrompts, step.ratingPrompts);
        // A queued entry can have opened the same popup again, so it is closed once more before
        // the next row.
        Popup<GetRewardPopup>()->CloseSelf(false, false);
    }
    EXPECT_EQ(app->GetDevice().notificationRequests, 1);
}

TEST_F(Completion, APostcardIsShownAloneAndAtOnce) {
    // At three completions the chain otherwise leaves two entries behind the reward, as the table
    // above shows. With a postcard the queue must stay empty.
    Prefs().SetInt("jigsaw_complete_num", 3);
    PostGameChain::Start({.diamonds = 5, .postcard = JourneyAwardData{}});
    EXPECT_EQ(Popup<GetRewardPopup>()->OpenDataAs<GetRewardOverlayOpenData>()->rewardType,
              GetRewardOverlayOpenData::RewardType::JourneyAward);
    EXPECT_TRUE(EventQueueManager::Instence().IsQueueEmpty());
}

// The stored text is a count, an underscore and the date as yyyymmdd. Today's "1" goes on to "2",
// while yesterday's date, a missing part, a zero, negative or non-numeric count, or one too large
// for an int starts again at 1 for today.
TEST(DayCount, GoesOnOnlyFromAReadableCountOfToday) {
    const Date today = *ParseDate("2026-01-31");
    EXPECT_EQ(DayCount::After("1_20260131", today).ToText(), "2_20260131");
    for (const char* stored :
         {"", "0_00000000", "1_20260130", "junk", "x_20260131", "1", "-1_20260131", "99999999999_20260131"})
        EXPECT_EQ(DayCount::After(stored, today).ToText(), "1_20260131") << stored;
}

}  // namespace
}  // namespace mosaria
