/*
 * Starts and plays the game on stored files and server answers that were damaged on purpose.
 * LiveALife records one data folder; ExpectToStartAndPlay copies it, damages the copy, puts
 * DamagingServer between the game and the content host, and sends a Monkey through the tabs. One
 * DamageFor function decides for files and answers alike, and TargetOf finds the target that it is
 * asked about. In the end something must have been damaged, and nothing may have been written
 * beside the data folder.
 */
#include <gmock/gmock.h>

#include "content_host/content_host.h"
#include "model/api_path.h"
#include "platform/io/files.h"
#include "robustness/damages.h"
#include "robustness/monkey_options.h"
#include "robustness/thorough.h"
#include "services/progress/journey_data_manager.h"
#include "services/save/save_app_service.h"
#include "support/scripted_server.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

constexpr float kLoadSeconds = 4;

enum class Kind { Save, Cache, Answer };

struct Target {
    const char* name;
    Kind kind;
    /// A piece of the path of the files or requests meant. The first target that fits has them.
    std::string_view path;
    bool isPicture = false;
};

// The order matters, because the first match wins: "/SavedGames/Journey/x" also contains
// "/SavedGames/", and "/category_list_cache.json" also contains "/category_", so the narrower
// piece has to come first.
constexpr Target kTargets[] = {
    {"Preferences", Kind::Save, "/preferences.json"},
    {"AppData", Kind::Save, "/AppData/"},
    {"JourneyProgress", Kind::Save, "/journey_current.json"},
    {"Postcards", Kind::Save, "/journey_current_award.json"},
    {"JourneyCache", Kind::Cache, "/journey_cache.json"},
    {"JourneyPictures", Kind::Cache, "/SavedGames/Journey/", true},
    {"SavedGames", Kind::Save, "/SavedGames/"},
    {"CategoryListCache", Kind::Cache, "/category_list_cache.json"},
    {"CategoryCaches", Kind::Cache, "/category_"},
    {"BannerCache", Kind::Cache, "/banner_cache.json"},
    {"DailyCache", Kind::Cache, "/daily_cache.json"},
    {"CachedPictures", Kind::Cache, ".mosaria/", true},
    {"CategoryListAnswer", Kind::Answer, APIPath::GetCategoryList},
    {"CollectionsAnswer", Kind::Answer, APIPath::GetCollectionsList},
    {"PictureListAnswer", Kind::Answer, APIPath::GetCategoryPictureList},
    {"DailyAnswer", Kind::Answer, APIPath::GetDailyPictureList},
    {"BannerAnswer", Kind::Answer, APIPath::GetHomeBannerList},
    {"JourneyAnswer", Kind::Answer, APIPath::GetJourneyData},
    {"AnnouncementAnswer", Kind::Answer, APIPath::GetJourneyPopupData},
    {"PictureAnswers", Kind::Answer, kPicturePath, true},
};

// Null if no target fits. Save and Cache both stand for files here, so a file never matches the
// path of a request, nor a request that of a file.
const Target* TargetOf(std::string_view path, bool isAnswer) {
    const auto* target = std::ranges::find_if(kTargets, [=](const Target& candidate) {
        return (candidate.kind == Kind::Answer) == isAnswer && path.find(candidate.path) != path.npos;
    });
    return target == std::end(kTargets) ? nullptr : target;
}

/// Null leaves the target whole.
using DamageFor = std::function<const Damage*(const Target&)>;

/// The content host, heard through a bad line.
class DamagingServer {
public:
    explicit DamagingServer(DamageFor damageFor) : damageFor_(std::move(damageFor)) {}
    int Port() const { return line_.Port(); }
    bool HasDamaged() const { return hasDamaged_; }

private:
    void Relay(const httplib::Request& request, httplib::Response& response) {
        httplib::Client client("127.0.0.1", host_.Port());
        const auto answer = request.method == "GET" ? client.Get(request.path)
                                                    : client.Post(request.path, request.body, "application/json");
        // A host that gives no answer becomes a 502. Whatever is not a 200 goes on without a body
        // and does not count as damaged.
        response.status = answer ? answer->status : 502;
        if (response.status != 200) return;
        const Target* target = TargetOf(request.path, /*isAnswer=*/true);
        const Damage* damage = target ? damageFor_(*target) : nullptr;
        response.body = damage ? damage->apply(answer->body) : answer->body;
        if (damage) hasDamaged_ = true;
    }

    // Members are built in this order and destroyed in reverse, so the host and the damage
    // function exist before the line opens and until it is gone. Relay needs both.
    DamageFor damageFor_;
    std::atomic<bool> hasDamaged_ = false;
    ContentHost host_{[] { return kTestStart; }};
    ScriptedServer line_{std::bind_front(&DamagingServer::Relay, this)};
};

void VisitTab(Monkey& monkey, std::string_view toggle) {
    monkey.GoHome();
    // A popup may come up just as the home tab is reached.
    monkey.Game().Wait(1);
    monkey.GoHome();
    EXPECT_TRUE(monkey.Tap(toggle)) << toggle;
    monkey.Game().Wait(1);
}

/// Looks at every tab, and plays from those that lead to a saved game.
void Tour(Monkey& monkey) {
    for (const char* toggle : {"DailyToggle", "CollectionsToggle"}) VisitTab(monkey, toggle);
    VisitTab(monkey, "MyPuzzlesToggle");
    monkey.Place(1);
    VisitTab(monkey, "JourneyToggle");
    monkey.Game().Wait(kLoadSeconds);
    if (monkey.Tap("Play")) {
        monkey.Game().Wait(kLoadSeconds);
        monkey.Game().Look();
        monkey.Place(1);
    }
    monkey.GoHome();
}

/// Leaves in `folder` every kind of file that the game stores.
void LiveALife(const fs::path& folder) {
    ASSERT_TRUE(WriteFile(folder / "preferences.json", R"({"jigsaw_complete_num": 5, "tipCount": 3})"));
    Monkey monkey(MonkeyOn(folder, 1));
    monkey.GoHome();
    monkey.Place(2);
    Tour(monkey);
    EXPECT_TRUE(JourneyDataManager::Instance().HasCurrentProgress());
    // Play alone is not relied on to leave an unlocked category or a postcard, so both are stored
    // directly. They borrow the picture of the first played game, and at(0) needs the play above
    // to have saved one.
    const std::string picture = SaveAppService::GetPlayedGameDataList().at(0).PictureURL;
    SaveAppService::AddUnlockCategory({.CategoryId = 1, .PictureURL = picture, .Count = 4, .Name = "Gift"});
    JourneyAwardData postcard{.awardId = 1, .awardUrl = picture, .awardFrameUrl = picture};
    JourneyDataManager::Instance().UpdateJourneyAwardSave(postcard);
}

// The life is recorded once for each suite, and every run works on its own copy, so damage never
// carries over to the next run.
class Damaged : public testing::Test {
protected:
    static void SetUpTestSuite() { LiveALife(life_.emplace().Path()); }
    static void TearDownTestSuite() { life_.reset(); }

    /// `events` of the monkey follow the tour.
    static void ExpectToStartAndPlay(const DamageFor& damageFor, bool isServerUp, int events) {
        const TempFolder outer;
        // The depth catches names that climb out of the data folder: "../../../escaped", taken
        // from "a/b/c/data", ends up as "a/escaped", still inside the temporary folder, where the
        // check at the end finds it.
        const fs::path folder = outer.Path() / "a" / "b" / "c" / "data";
        fs::create_directories(folder);
        fs::copy(life_->Path(), folder, fs::copy_options::recursive);
        const bool hasDamagedFile = DamageFiles(folder, damageFor);

        const DamagingServer server(damageFor);
        MonkeyOptions options = MonkeyOn(folder, 2);
        options.game.serverPort = server.Port();
        // A damaged save can change the number of diamonds without any play, which the audit would
        // report as a broken rule.
        options.game.auditsDiamonds = false;
        Monkey monkey(options);
        monkey.Game().SetServerUp(isServerUp);
        Tour(monkey);
        monkey.Play(events);

        // Without this, a target whose path no longer matches anything would pass untested.
        EXPECT_TRUE(hasDamagedFile || server.HasDamaged());
        // Goes up from "c" to the temporary folder itself. Each of these may hold just the next
        // folder down, so a second entry is a file that escaped.
        for (fs::path above = folder; above != outer.Path();) {
            above = above.parent_path();
            EXPECT_EQ(std::distance(fs::directory_iterator(above), {}), 1) << "A file was written into " << above;
        }
    }

private:
    static bool DamageFiles(const fs::path& folder, const DamageFor& damageFor) {
        bool hasDamaged = false;
        // The entries are collected before the first write, because it is unspecified whether a
        // directory iterator sees files that are added or removed while it runs.
        for (const auto& file : std::vector(fs::recursive_directory_iterator(folder), {})) {
            // Cutting off the folder leaves a path such as "/preferences.json", with the leading
            // slash that the targets expect, and keeps the name of the temporary folder from
            // matching a target.
            const Target* target = TargetOf(file.path().native().substr(folder.native().size()), /*isAnswer=*/false);
            const Damage* damage = target && file.is_regular_file() ? damageFor(*target) : nullptr;
            if (damage && WriteFile(file, damage->apply(*ReadFile(file)))) hasDamaged = true;
        }
        return hasDamaged;
    }

    static inline std::optional<TempFolder> life_;
};

TEST_F(Damaged, EverythingAtOnceStillStartsAndPlays) {
    // Index 1 is "Cut", which keeps the first half of the bytes. It suits pictures and JSON alike,
    // so it can hit every target at once.
    const Damage cut = PictureDamages().at(1);
    ExpectToStartAndPlay([&](const Target&) { return &cut; }, /*isServerUp=*/true, 0);
    // Pictures are left out, since a JSON damage returns bytes that it cannot parse unchanged.
    const Damage mixed = MixedJsonDamage(1);
    ExpectToStartAndPlay([&](const Target& target) { return target.isPicture ? nullptr : &mixed; }, true, 0);
}

struct Case {
    /// Null for all files, or all answers, that hold JSON. With both, no list might name a picture to play.
    const Target* target;
    Damage damage;
    bool hitsAnswers = false;

    std::string Name() const { return fmt::format("{}_{}", target ? target->name : "Everything", damage.name); }
    friend std::ostream& operator<<(std::ostream& out, const Case& tried) { return out << tried.Name(); }
};

/// Every damage on every target.
std::vector<Case> ThoroughCases() {
    constexpr int kMixtures = 60;
    std::vector<Case> cases;
    if (!IsThorough()) return cases;
    // Even seeds damage the files and odd seeds the answers.
    for (int seed = 0; seed < kMixtures; ++seed) cases.push_back({nullptr, MixedJsonDamage(seed), seed % 2 == 1});
    for (const Target& target : kTargets)
        for (const Damage& damage : target.isPicture ? PictureDamages() : JsonDamages())
            cases.push_back({&target, damage});
    return cases;
}

class DamagedInTurn : public Damaged, public testing::WithParamInterface<Case> {};

TEST_P(DamagedInTurn, StillStartsAndPlays) {
    const Case& tried = GetParam();
    const auto damageFor = [&](const Target& target) {
        // Comparing addresses works because both pointers lead into kTargets: TargetOf returns one
        // of its elements, and ThoroughCases stores one.
        const bool isHit = tried.target ? tried.target == &target
                                        : !target.isPicture && (target.kind == Kind::Answer) == tried.hitsAnswers;
        return isHit ? &tried.damage : nullptr;
    };
    // A fresh answer would replace a damaged cache before it is used.
    const bool isServerUp = !tried.target || tried.target->kind != Kind::Cache;
    // Mixtures and damaged saves get the longer play. "DailyCache", for example, runs with the
    // server down and 30 events, "Preferences" with the server up and 200.
    const bool goesFurther = !tried.target || tried.target->kind == Kind::Save;
    ExpectToStartAndPlay(damageFor, isServerUp, goesFurther ? 200 : 30);
}

INSTANTIATE_TEST_SUITE_P(, DamagedInTurn, testing::ValuesIn(ThoroughCases()),
                         [](const auto& info) { return info.param.Name(); });
// Outside thorough runs ThoroughCases is empty, which GoogleTest would otherwise report as a
// failed test.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DamagedInTurn);

}  // namespace
}  // namespace mosaria
