/*
 * Checks what the analytics layer sends, through a capture that keeps event names, formatted lines
 * and attribution calls. Tests call a handler and compare whole lines, so a change in field order,
 * quoting or rounding fails them. Counters and marks for one-time events are kept in the
 * preferences, which tests also write in order to begin from a chosen state.
 */
#include <regex>

#include <gmock/gmock.h>

#include "ads_analytics/analytics/ad_revenue_tracker.h"
#include "ads_analytics/analytics/analytics_attribution.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "ads_analytics/analytics/play_time_counter.h"
#include "model/picture_item_view_data.h"
#include "platform/io/json.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "services/settings/shared_preferences.h"
#include "support/telemetry_capture.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using Handler = AppAnalyticHandler;
using Token = AttributionEventToken;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The picture fields shared by the expected lines; they have to match what Fox() builds.
const std::string kFox =
    R"(image_id="fox" image_source="wild" image_type="normal" image_category="7" image_collection="wild")";

// The values differ from one another so that swapped fields show. `Sort` comes back as
// `image_location`, and the code of the category as `image_collection`.
BasePictureItemViewData Fox() {
    CategoryPictureItemData picture;
    picture.Code = "fox";
    picture.CategoryId = 7;
    picture.Sort = 3;
    picture.UnlockMethod = 2;
    picture.MainType = 1;
    CategoryData& category = picture.CategoryList.emplace_back();
    category.id = 7;
    category.code = "wild";
    return *MakePictureItem(picture);
}

struct Analytics : testing::Test {
    TestApp app;
    TelemetryCapture& sent = TelemetryCapture::Install();
};

TEST_F(Analytics, RecordsAreSentInOrderWithTheirOwnFieldsFirst) {
    // Durations go in as milliseconds. Here 90'500 becomes 90.50 seconds, while the session end
    // below cuts 90'999 down to 90 whole seconds.
    Handler::LogEventJigsawComplete(Fox(), 36, 90'500, 1, 2, 5);
    Handler::LogEventHintRecived(Fox(), 64, 0.25f, 1'500, 2, 3);
    Handler::LogEventBackgroundUse(Fox(), 64, 0.25f, 1'500, 2, 4);
    Handler::LogEventJigsawSessionEnd(Fox(), 100, 90'999, 1, 0.5f, 0.25f);
    Handler::LogEventBannerClick(Fox(), "", "Daily");
    Handler::LogEventTravelLevelEnter("12", 3, "normal", "36", "0", "9", "Alps");

    // The tail that the hint and the background records have in common.
    const std::string play = "hint_usage_count=2 " + kFox +
                             R"( jigsaw_progress=0.25 unlock_method="2" complete_duration=1.50 jigsaw_piece="64")";
    EXPECT_THAT(
        sent.TakeLines(),
        ElementsAre(
            R"(jigsaw_complete complete_num=1 puzzle_sort_id="5" )" + kFox +
                R"( unlock_method="2" jigsaw_piece="36" complete_duration=90.50 image_location="3")",
            "level_1_complete hint_usage_count=2 " + kFox +
                R"( jigsaw_progress=1.00 unlock_method="2" complete_duration=90.50 jigsaw_piece="36" puzzle_sort_id="5")",
            "hint_item_received hint_receive_count=3 " + play, R"(background_item_used background_id="4" )" + play,
            "jigsaw_session_end " + kFox +
                R"( unlock_method="2" jigsaw_piece="100" jigsaw_session_duration=90 )"
                R"(jigsaw_session_hint_count=1 jigsaw_session_end_progress=0.50 jigsaw_progress_diff_last=0.25 )"
                R"(image_location="3")",
            R"(banner_click image_category="7" image_collection="" jump_position="Daily")",
            R"(travel_level_enter image_id="12" level_num=3 level_type="normal" total_pieces="36" )"
            R"(missing_pieces="0" travel_id="9" travel_name="Alps")"));
}

// A daily picture is given no category here, so the collection field is missing altogether and not
// sent empty.
TEST_F(Analytics, APictureWithoutACollectionLeavesTheLabelOut) {
    DailyItemData daily;
    daily.Code = "dawn";
    Handler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_show, *MakePictureItem(daily));
    EXPECT_THAT(sent.TakeLines(), ElementsAre(AllOf(HasSubstr("dawn"), Not(HasSubstr("image_collection")))));
}

// The completion and the banner are skipped silently, and the completion is not counted either.
// The edge event reports an error in the log but does not throw.
TEST_F(Analytics, AnItemWithoutAnIdIsSkippedOrLoggedButNeverThrows) {
    const BasePictureItemViewData nothing;
    Handler::LogEventJigsawComplete(nothing, 36, 0, 1, 0, 0);
    Handler::LogEventBannerShow(nothing, "", "Daily");
    Handler::LogEventEdgeUse(nothing, 36, 0, 0, 0);
    EXPECT_THAT(sent.names, IsEmpty());
    EXPECT_EQ(Prefs().GetInt(kCompletedPuzzlesKey), 0);
    EXPECT_THAT(app.Logged().Errors(), ElementsAre(testing::StartsWith("LogEventEdgeUse error:")));
}

TEST_F(Analytics, FirstTimeEventsAreSentOnlySoOften) {
    // Six rounds exceed every limit: each kind of drag is sent once, the snap twice and the click
    // four times.
    for (int i = 0; i < 6; ++i) {
        Handler::LogEventPieceDragFromBottom("fox", 36, i);
        Handler::LogEventPieceDragFromBoard("fox", 36, i);
        Handler::LogEventPieceSnap("fox", "placed", i);
        Handler::LogEventClickPicture(Fox());
    }
    EXPECT_THAT(sent.names,
                ElementsAre("first_drag_from_bottom", "first_drag_in_board", "first_piece_snap", "level_1_click",
                            "second_piece_snap", "level_2_click", "level_3_click", "level_4_click"));
    // The stored count stops at the last click that is reported and does not reach 6.
    EXPECT_EQ(Prefs().GetInt("click_picture_times"), 4);
    ASSERT_EQ(sent.attributed.size(), 3u);
    EXPECT_EQ(sent.attributed[2].token, Token::second_piece_snap.Value());
    // Rounds count from 0, so the second snap carries index 1.
    EXPECT_EQ(sent.attributed[2].parameters,
              (CallbackParameters{{"image_id", "fox"}, {"snap_position", "placed"}, {"piece_index", "1"}}));
}

TEST_F(Analytics, BeforeTheSuiteIsUpEventsAreLostButCountersAndAttributionGoOn) {
    PerRun<StartupFlags>().isServiceSuiteInitialized = false;
    Handler::LogEventPieceDragFromBottom("fox", 36, 0);
    Handler::LogEventJigsawComplete(Fox(), 36, 0, 1, 0, 0);
    Handler::LogEventTravelPopupClick("9", "Alps");
    PerRun<StartupFlags>().isServiceSuiteInitialized = true;
    // The first call used up the one-time event although nothing was sent, so this repeat sends
    // nothing even with the suite running.
    Handler::LogEventPieceDragFromBottom("fox", 36, 0);

    EXPECT_THAT(sent.names, IsEmpty());
    EXPECT_EQ(Prefs().GetInt(kCompletedPuzzlesKey), 1);
    // Attribution does not wait for the suite, so the calls made before it was up are recorded
    // here.
    EXPECT_EQ(sent.attributed.size(), 4u);
    EXPECT_EQ(sent.Count(Token::travel_popup_show), 1);
}

TEST_F(Analytics, CompletionsAreNumberedUpToAThousand) {
    // The first completion becomes number 1000 and gets its level event; the second is 1001,
    // beyond the last level, and sends the plain record alone.
    Prefs().SetInt(kCompletedPuzzlesKey, 999);
    for (int i = 0; i < 2; ++i) Handler::LogEventJigsawComplete(Fox(), 36, 0, 1, 0, 0);
    EXPECT_THAT(sent.names, ElementsAre("jigsaw_complete", "level_1000_complete", "jigsaw_complete"));
    ASSERT_EQ(sent.attributed.size(), 3u);
    EXPECT_EQ(sent.attributed[1].token, Token::GetLevelCompleteToken(1000));
}

TEST_F(Analytics, EveryTokenIsWellFormedAndDistinct) {
    using Tables = std::map<std::string, std::map<std::string, std::string>>;
    const Tables tables = *FromJson<Tables>(*ReadResource("config/attribution_tokens"), JsonForm::Exact);
    const std::regex form("[a-z0-9]{6}");
    std::set<std::string> distinct;
    for (const auto& [name, table] : tables)
        for (const auto& [key, token] : table)
            if (std::regex_match(token, form)) distinct.insert(token);
    EXPECT_EQ(distinct.size(), 1037u);
    // Numbers without an entry give a token that tests false: levels 0 and 1001 lie just outside
    // the range, and no play-time milestone is set at 3 minutes.
    EXPECT_FALSE(Token::GetLevelCompleteToken(0) || Token::GetLevelCompleteToken(1001) || Token::GetPlayTimeToken(3));
}

TEST_F(Analytics, AttributionNeedsATokenAndRevenueNeedsACurrency) {
    // An empty token is logged and nothing is sent. An amount without a currency still sends the
    // event, but drops the revenue.
    AnalyticsAttribution::TrackEvent("");
    AnalyticsAttribution::TrackEvent("abc123", {}, 2.5);
    AnalyticsAttribution::TrackEvent("abc123", {}, 2.5, "EUR");
    EXPECT_EQ(app.Logged().Count("Event token is null or empty"), 1);
    ASSERT_EQ(sent.attributed.size(), 2u);
    EXPECT_FALSE(sent.attributed[0].revenue);
    EXPECT_EQ(sent.attributed[1].revenue.value().currency, "EUR");
}

TEST_F(Analytics, EachRevenueThresholdIsReportedOnce) {
    const auto earn = [&](double usd) {
        AdRevenueTracker::HandleAdRevenue(usd, "p", "BANNER", "", "", "");
        // Emptying the names after each payment leaves the events of that payment alone in the
        // result.
        return std::exchange(sent.names, {});
    };
    EXPECT_THAT(earn(0), IsEmpty());
    EXPECT_THAT(earn(0.004), ElementsAre("ad_revenue"));
    EXPECT_THAT(earn(0.004), ElementsAre("ad_revenue"));
    // Payments add up: 0.004 three times makes 0.012, which passes the 0.01 threshold that 0.008
    // had not reached.
    EXPECT_THAT(earn(0.004), ElementsAre("ad_revenue", "ad_revenue_001"));
    // The total rises to 0.062 and passes three thresholds in one payment, each with its own
    // event.
    EXPECT_THAT(earn(0.05), ElementsAre("ad_revenue", "ad_revenue_002", "ad_revenue_003", "ad_revenue_005"));
    // The value is the running total, 0.062 written with two decimals, and not the payment of
    // 0.05.
    EXPECT_EQ(sent.TakeLines().back(), R"(ad_revenue_005 currency="USD" value=0.06)");
}

struct PlayTime : Analytics {
    // The base class is built first, so the app exists when the preference is written. Setting the
    // first opening to now puts the test on the first day.
    PlayTime() { Prefs().SetString("FirstOpenTime", std::to_string(UnixSeconds())); }

    PlayTimeCounter& AddCounter() {
        auto& counter = app.AddCanvas().Add<PlayTimeCounter>();
        counter.isGameActive = true;
        return counter;
    }
};

TEST_F(PlayTime, OnlyActivePlayCountsAndAMilestoneIsReportedOnceAcrossCounters) {
    PlayTimeCounter& counter = AddCounter();
    app->Wait(119.9);
    counter.isGameActive = false;
    app->Wait(5);
    EXPECT_THAT(sent.names, IsEmpty());
    counter.isGameActive = true;
    app->Wait(0.2);
    EXPECT_THAT(sent.names, ElementsAre("d0_2m_play"));
    EXPECT_EQ(sent.attributed.at(0).token, Token::GetPlayTimeToken(2));

    // Destroying the counter stores its total, from which the next one continues.
    counter.GetNode().Destroy();
    EXPECT_NEAR(Prefs().GetFloat("D0_TotalPlayTime"), 120.1, 0.02);
    // A stored total of 25 minutes is past several milestones. The new counter reports those of 5,
    // 10 and 20 minutes in one step but not the one of 2, which is already marked.
    Prefs().SetFloat("D0_TotalPlayTime", 25 * 60);
    AddCounter();
    app->Step();
    EXPECT_THAT(sent.names, ElementsAre("d0_2m_play", "d0_5m_play", "d0_10m_play", "d0_20m_play"));
}

TEST_F(PlayTime, NothingIsReportedOrMarkedAfterTheFirstDay) {
    // 200 seconds are past the two-minute milestone, so it is the clock, a minute beyond 24 hours,
    // that prevents the report and the mark.
    Prefs().SetFloat("D0_TotalPlayTime", 200);
    app->Clock().Advance(24 * 3600 + 60);
    AddCounter();
    app->Step(2);
    EXPECT_THAT(sent.names, IsEmpty());
    EXPECT_FALSE(Prefs().Has("D0_Milestone_2"));
}

// The counter is destroyed before a frame has run. Storing its own time at that point would
// replace the 200 seconds.
TEST_F(PlayTime, ACounterThatNeverStartedKeepsTheStoredTotal) {
    Prefs().SetFloat("D0_TotalPlayTime", 200);
    AddCounter().GetNode().Destroy();
    EXPECT_EQ(Prefs().GetFloat("D0_TotalPlayTime"), 200);
}

}  // namespace
}  // namespace mosaria
