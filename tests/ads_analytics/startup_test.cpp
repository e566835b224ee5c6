/*
 * Follows the start of the game from the first component to the main scene. The Bootstrap tests
 * add AppDomain to a fresh TestApp, with a replacement service suite where needed, and read the
 * result from flags, saved values, telemetry and the log. The Splash tests run the splash scene
 * against a scripted server and measure how long it takes to load the main scene. Time is
 * simulated throughout, so providers and server answers have to be in place before the boot or the
 * scene load that uses them.
 */
#include <gmock/gmock.h>

#include "ads_analytics/startup/splash_panel.h"
#include "ads_analytics/startup/suite_startup.h"
#include "model/api_path.h"
#include "platform/desktop/offline_suite.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"
#include "platform/scene/stage.h"
#include "platform/scene/templates.h"
#include "services/content/content_server.h"
#include "services/media/category_picture_cache.h"
#include "services/save/save_app_service.h"
#include "support/scripted_server.h"
#include "support/telemetry_capture.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A test that needs its own ServiceSuite provides it before calling this, because startup begins
// with the component added here.
void Boot() {
    Stage::Current().Root().AddChild("AppDomain").Add<AppDomain>();
}

TEST(Bootstrap, OnlyTheFirstRunIsWelcomedAndOnlyItsDateIsTheFirstDay) {
    TestApp app;
    Boot();
    EXPECT_TRUE(AppDomain::IsFirstOpenApp() && AppDomain::IsFirstDay());
    EXPECT_EQ(AppDomain::FirstOpenTime(), kTestStart);

    // Each call adds to the time already passed. The fetch time expected further down puts
    // kTestStart at noon, so 11.9 hours later it is 23:54 on the same day, and another 0.2 hours
    // make it 00:06 on the next. The first day therefore ends at midnight, not after 24 hours.
    const auto isFirstDayAfter = [&](double hours) {
        app->Clock().Advance(hours * 3600);
        app.Restart();
        Boot();
        EXPECT_FALSE(AppDomain::IsFirstOpenApp());
        // The balance is still 100 after each restart. A grant repeated at every start would raise
        // it.
        EXPECT_EQ(SaveAppService::GetDiamand(), 100);
        return AppDomain::IsFirstDay();
    };
    EXPECT_TRUE(isFirstDayAfter(11.9));
    EXPECT_FALSE(isFirstDayAfter(0.2));
    // A stored date that cannot be used must count as "not the first day" and must not stop the
    // boot. Digits followed by a letter may not be read as the digits alone, and the largest
    // signed 64-bit number parses but is no usable date.
    for (const char* damaged : {"", "soon", "1781568000x", "9223372036854775807"}) {
        Prefs().SetString("FirstOpenTime", damaged);
        EXPECT_FALSE(isFirstDayAfter(0)) << damaged;
    }
}

TEST(Bootstrap, AnalyticsBeginWhenTheSuiteHasAnswered) {
    TestApp app;
    const TelemetryCapture& sent = TelemetryCapture::Install();
    PerRun<StartupFlags>().isServiceSuiteInitialized = false;
    ServiceSuite& suite = Provide<ServiceSuite>(std::make_shared<OfflineSuite>());
    Boot();
    // Boot returns before the suite's answer has been handled, so the flag is still false here.
    // The two steps below let the answer through.
    EXPECT_FALSE(AppDomain::IsServiceSuiteInitialized());
    app->Step(2);
    EXPECT_THAT(sent.names, ElementsAre("app_launch_screen_show", "sdk_init_complete"));
    EXPECT_EQ(app.Logged().Count("remoteConfigTest: 0.65"), 1);

    // Raises the update event by hand, as if new values had been published. The changed keys are
    // expected in one log line, joined by commas.
    suite.Config().updated.Raise({"a", "b"});
    EXPECT_EQ(app.Logged().Count("RemoteConfig Updated keys: a, b"), 1);
    EXPECT_EQ(app.Logged().Count("RemoteConfig success finished."), 1);
}

TEST(Bootstrap, AMissingSuiteCostsOneErrorAndNothingElse) {
    // Reports itself unavailable and makes any further use visible: touching the exception
    // reporting fails the test, and asking for the config throws.
    struct MissingSuite : ServiceSuite {
        Task<Status> CheckAvailability() override { co_return Failure{"needs an update"}; }
        void ReportUncaughtExceptionsAsFatal() override { ADD_FAILURE(); }
        RemoteConfig& Config() override { throw std::logic_error("not available"); }
    };
    TestApp app;
    Provide<ServiceSuite>(std::make_shared<MissingSuite>());
    Boot();
    app->Step(2);
    EXPECT_FALSE(AppDomain::IsServiceSuiteInitialized());
    EXPECT_THAT(app.Logged().Errors(), ElementsAre(HasSubstr("needs an update")));
    EXPECT_EQ(SaveAppService::GetDiamand(), 100);
}

TEST(Bootstrap, AFetchOfRemoteValuesActivatesThemOnlyWhenItHasSucceeded) {
    struct ScriptedConfig : RemoteConfig {
        explicit ScriptedConfig(Result<Instant> answer) : answer(std::move(answer)) {}
        Routine SetDefaults(Values) override { co_return; }
        Task<Result<Instant>> Fetch(std::chrono::seconds maxAge) override {
            // An age of zero means that no cached values are accepted, however fresh.
            EXPECT_EQ(maxAge.count(), 0);
            // Delays the answer by a frame, so the caller really has to suspend and resume. This
            // is also why the test steps the app before it looks at the log.
            co_await NextFrame();
            co_return answer;
        }
        Routine Activate() override {
            ++activations;
            co_return;
        }
        Routine FetchAndActivate() override { co_return; }
        double Number(std::string_view) const override { return 0; }
        std::int64_t Integer(std::string_view) const override { return 0; }

        Result<Instant> answer;
        int activations = 0;
    };
    const std::vector<std::string> fetched{"RemoteConfig Fetching data...",
                                           "RemoteConfig Fetching FetchComplete 00..."};
    // Builds the expected info lines of a case: the two that begin every fetch, followed by its
    // own.
    const auto then = [&](std::initializer_list<std::string> lines) {
        std::vector<std::string> all = fetched;
        all.insert(all.end(), lines);
        return all;
    };
    // One case for each way a fetch can end. Success logs both further stages and the fetch time,
    // where 1.5 seconds past noon is printed as 12:00:01. A fetch still in progress adds nothing
    // but an error, and any other failure stops after the first further stage.
    const struct {
        Result<Instant> answer;
        std::vector<std::string> lines;
        std::vector<std::string> errors;
    } cases[] = {
        {kTestStart + std::chrono::milliseconds(1500),
         then({"RemoteConfig Fetching FetchComplete 11...", "RemoteConfig Fetching FetchComplete 22...",
               "RemoteConfig Remote data loaded and ready for use. Last fetch time 2026-06-15 12:00:01."}),
         {}},
        {Failure{"Pending", std::make_error_code(std::errc::operation_in_progress)},
         fetched,
         {"RemoteConfig Retrieval hasn't finished."}},
        {Failure{"Failure"},
         then({"RemoteConfig Fetching FetchComplete 11..."}),
         {"RemoteConfig FetchComplete was unsuccessful\nLastFetchStatus: Failure"}},
    };
    for (const auto& [answer, lines, errors] : cases) {
        // A new app for each case starts with an empty log, so the entries can be compared as a
        // whole.
        TestApp app;
        ScriptedConfig config(answer);
        Spawn(RunOwner(), FetchRemoteConfigNow(&config));
        app->Step(2);
        EXPECT_EQ(app.Logged().Entries(LogLevel::Info), lines);
        EXPECT_EQ(app.Logged().Errors(), errors);
        // A case without errors is the successful one, and only there may the values be activated.
        EXPECT_EQ(config.activations, errors.empty() ? 1 : 0);
    }
}

struct Splash : testing::Test {
    void AnswerPagesWith(const std::string& page) {
        // The page is captured by value because the handler is used after this call has returned.
        // Only the picture list gets the page; the category list is answered with no entries and
        // other paths with an empty object.
        server.AnswerWith([page](const httplib::Request& request, httplib::Response& response) {
            response.body = request.path == APIPath::GetCategoryPictureList ? page
                            : request.path == APIPath::GetCategoryList      ? R"({"data": []})"
                                                                            : "{}";
        });
    }

    // Returns the run time at which the main scene is first loaded. The server address is set
    // before the splash scene loads, since its panel starts the requests.
    double SecondsUntilMainScene() {
        PerRun<ContentServer>().url = server.Url();
        int loads = 0;
        RegisterTemplate(kMainSceneName, [&loads](Node&) { ++loads; });
        RegisterTemplate("Splash", [](Node& scene) { scene.AddChild("SplashPanel", BuildSplashPanel); });
        Stage::Current().LoadScene("Splash");
        app->WaitUntil([&] { return loads > 0; });
        const double seconds = RunSeconds();
        // One more second would reveal a second load, for example from a timeout that still fires
        // after the lists have arrived.
        app->Wait(1);
        EXPECT_EQ(loads, 1);
        return seconds;
    }

    // Declared before the app and so destroyed after it, which keeps the server there while the
    // app shuts down.
    ScriptedServer server;
    TestApp app;
};

TEST_F(Splash, EndsWithTheFullBarWhenTheListsHaveArrived) {
    AnswerPagesWith(R"({"total": 75, "rows": [{"code": "fox", "onlineTime": "2026-06-15 08:00:00"}]})");
    EXPECT_NEAR(SecondsUntilMainScene(), 3.5, 0.05);

    const CategoryPictureCache& cache = CategoryPictureCache::Instance();
    ASSERT_TRUE(cache.TryGet(238) && cache.TryGet(235) && cache.GetCategoryItemListResponse());
    const CategoryPictureItemData& picture = *cache.TryGet(235)->at(0)->mSCategoryPicItemData;
    // The page contains neither this id nor the name, so both must have been filled in on the
    // client. The time of day in onlineTime is dropped as well.
    EXPECT_EQ(picture.CategoryId, 235);
    EXPECT_EQ(picture.Name, "New");
    EXPECT_EQ(picture.OnlineTime, "2026-06-15");
    // The page announces 75 pictures but brings one row, so the category is incomplete.
    EXPECT_FALSE(cache.IsTotalData(235));
}

TEST_F(Splash, WaitsFiveSecondsWhenAPageHasNoRows) {
    AnswerPagesWith(R"({"total": 0})");
    EXPECT_NEAR(SecondsUntilMainScene(), 5, 0.05);
    EXPECT_FALSE(CategoryPictureCache::Instance().TryGet(238));
}

TEST_F(Splash, WaitsFiveSecondsWithoutANetwork) {
    server.Stop();
    EXPECT_NEAR(SecondsUntilMainScene(), 5, 0.05);
    EXPECT_EQ(app.Logged().Count("Failed to get category picture list for category"), 2);
}

}  // namespace
}  // namespace mosaria
