/*
 * Covers the text commands that drive the game from outside, and the launch options and data
 * folder it starts with. The driver tests send one line at a time to a Driver on a simulated app
 * and read its JSON reply. The launch tests need no app: they parse command lines and lock
 * temporary folders.
 */
#include "drive/driver.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/launch_options.h"
#include "platform/io/files.h"
#include "platform/io/folder_lock.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using Json = nlohmann::json;

struct DriverTest : testing::Test {
    // The parser throws on anything that is not JSON, so each use also checks the form of the
    // reply.
    Json Ask(const std::string& line) { return Json::parse(driver.Execute(line)); }

    TestApp app{{.screenSize = {1179, 2556}}};
    Driver driver{app.Host()};
};

TEST_F(DriverTest, ListsWhatIsVisibleAndTapsItFromTheTopLeft) {
    int clicks = 0;
    Node& canvas = app.AddCanvas();
    // Canvas offsets count upwards, so -20 lies below the top edge, while the driver counts down
    // from the top and reports 20. The tap at 160, 80 is the centre: 10 + 300 / 2 and 20 + 120 /
    // 2.
    Node& button = canvas.AddChild("Button").Place(anchor::kTopLeft, {10, -20}, {300, 120});
    button.Add<Button>().OnClicked.Subscribe(button, [&] { ++clicks; });
    button.AddChild("Label").Fill().Add<Text>("Play");
    canvas.AddChild("Hidden").SetActive(false).Add<Text>("Secret");

    // The hidden node was added after the button, so it would be the last entry if it were listed.
    EXPECT_EQ(Ask("nodes")["nodes"].back(), Json::parse(R"({"path": "Canvas/Button/Label", "components": ["Text"],
        "text": "Play", "rect": [10, 20, 300, 120], "reachable": true})"));
    EXPECT_EQ(Ask("tap 160 80"), Json({{"ok", true}}));
    EXPECT_EQ(clicks, 1);

    // Added last and filling the canvas, it lies over the button and takes the touches meant for
    // it.
    canvas.AddChild("Cover").Fill().Add<HitArea>();
    EXPECT_EQ(Ask("nodes")["nodes"][2]["reachable"], false);
}

TEST_F(DriverTest, MovesTheClocksAndWritesScreenshots) {
    Ask("wait 2");
    Ask("skip 3600");
    // Waiting moves both clocks, skipping only the calendar: 2 + 3600 seconds here, but 2 seconds
    // of run time.
    EXPECT_EQ(Now() - kTestStart, std::chrono::seconds(3602));
    EXPECT_NEAR(RunSeconds(), 2, 1e-3);

    // The space in the name shows that the path is the whole rest of the line, not one word.
    Ask("shot " + (app.Folder() / "a shot.png").string());
    EXPECT_EQ(DecodeImage(*ReadFile(app.Folder() / "a shot.png"))->size, Vec2i(1179, 2556));
}

// Even the last line, a byte that is not valid UTF-8, must be answered with well-formed JSON.
TEST_F(DriverTest, AnswersABadCommandWithAnError) {
    for (const char* line :
         {"", "fly", "board", "tap 1", "wait soon", "wait -1", "touch 1 wiggle 2 3", "shot /dev/null/x.png", "\xff"}) {
        const Json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer.contains("error")) << line;
    }
}

TEST(Launch, BadOptionsAreRefused) {
    const auto accepts = [](const std::string& arguments) {
        CLI::App commandLine;
        LaunchOptions options;
        DeclareOptions(commandLine, options);
        try {
            commandLine.parse(arguments);
            return true;
        } catch (const CLI::ParseError&) {
            return false;
        }
    };
    // Uses each option with a good value, so the refusals below are due to the values, or to the
    // unknown option.
    EXPECT_TRUE(accepts("--size 900x1200 --dpi 264.5 --front-end stock --content-url https://example.org/"));
    for (const char* bad : {"--size 900", "--size 0x0", "--size 900x1200x3", "--dpi high", "--dpi -1",
                            "--front-end fancy", "--content-url file:///etc", "--frobnicate"})
        EXPECT_FALSE(accepts(bad)) << bad;
}

TEST(Launch, ADataFolderServesOneCopyAtATime) {
    const TempFolder folder;
    {
        // The folder does not exist yet, so taking the lock has to create it. The lock is released
        // at the end of this block, after which the folder can be taken again.
        const FolderLock first(folder.Path() / "new");
        EXPECT_THROW(FolderLock(folder.Path() / "new"), std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock(folder.Path() / "new"));
    EXPECT_THROW(FolderLock("/dev/null/data"), std::runtime_error);
}

TEST(Launch, TakingADataFolderClearsAwayTheWritesOfAKilledRun) {
    const TempFolder folder;
    const auto data = folder.Path() / "data";
    // Lists regular files only, as paths relative to the data folder. Folders left empty do not
    // show.
    const auto files = [&data] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
            if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(data));
        return names;
    };
    // As a kill leaves them, by the main thread and by a worker. The picture cache clears its own.
    for (const char* name :
         {"kept", "damaged", "SavedGames/picture~new0", "SavedGames/Journey/7/bg.png~new4242", "preferences.json~new0",
          "cache/picture.jpg~new4242", "the player's~new", "photos/2026/june~new7"})
        ASSERT_TRUE(WriteFile(data / name, "bytes"));
    ASSERT_TRUE(SetAside(data / "damaged"));

    const std::string_view storeFolders[] = {"SavedGames", "AppData"};
    const FolderLock next(data, storeFolders);
    // Only the leftovers at the top level and in the named store folders are gone. "the
    // player's~new" stays because no number follows the mark, and the photo because its folder is
    // not named. AppData does not exist, which must not be an error.
    EXPECT_EQ(files(), (std::set<std::string>{"cache/picture.jpg~new4242", "damaged~damaged1", "kept",
                                              "photos/2026/june~new7", "the player's~new"}));
}

}  // namespace
}  // namespace mosaria
