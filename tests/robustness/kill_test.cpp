#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/random.h"
#include "platform/core/run_state.h"
#include "platform/device/device.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "robustness/thorough.h"
#include "services/progress/journey_data_manager.h"
#include "services/save/save_app_service.h"
#include "services/save/save_game_service.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace mosaria {
namespace {

constexpr int kPieces = 100;
constexpr const char* kPicture = "picture";

/// As much of a run as the stores need: no window and no threads, so that a forked process may have one.
struct Start {
    explicit Start(const std::filesystem::path& folder) {
        Provide(std::make_shared<AppInfo>(AppInfo{.dataFolder = folder}));
        Provide(std::make_shared<Preferences>(folder / "preferences.json"));
    }
    RunState state;
};

SavedGameData GameNumber(int number) {
    SavedGameData game{.puzzleId = kPicture, .saveTime = number};
    game.data.assign(kPieces, {.position = Vec2(static_cast<float>(number))});
    return game;
}

/// Every store that holds a player's progress gets the same number.
void Save(int number) {
    SaveGameService::SaveGame({.game = GameNumber(number), .totalCount = kPieces}, 0);
    SaveAppService::SetDiamand(number);
    JourneyDataManager::Instance().SaveJourneySave({GameNumber(number), number});
    JourneyDataManager::Instance().SaveJourneyAward({{{.level = number}}});
    Prefs().SetInt("number", number);
    Prefs().Save();
}

/// -1 for a store that is lost or not whole.
std::vector<int> LoadNumbers() {
    const auto game = SaveGameService::LoadSavedGameData(kPicture);
    const int gameNumber = game ? static_cast<int>(game->saveTime) : -1;
    const auto& postcards = JourneyDataManager::Instance().LoadJourneyAwardSave().journeyAwardDatas;
    return {game == GameNumber(gameNumber) ? gameNumber : -1,
            SaveAppService::IsPlayed(kPicture) ? SaveAppService::GetDiamand() : -1,
            JourneyDataManager::Instance().GetJourneyCurrentLevel(-1), postcards.empty() ? -1 : postcards[0].level,
            Prefs().GetInt("number", -1)};
}

/// Tells each number once it is saved.
[[noreturn]] void SaveForEver(const std::filesystem::path& folder, int first, int pipe) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const Start start(folder);
    for (int number = first;; ++number) {
        Save(number);
        if (write(pipe, &number, sizeof number) < 0) _exit(EXIT_FAILURE);
    }
}

/// Lets one round of saves end, and strikes after `share` of the time that it took. Gives the last number that was
/// told.
int KillWhileSaving(const std::filesystem::path& folder, int first, float share) {
    const auto began = std::chrono::steady_clock::now();
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const pid_t saver = fork();
    if (saver < 0) throw std::runtime_error("No process");
    if (saver == 0) SaveForEver(folder, first, ends[1]);
    close(ends[1]);

    int saved = 0;
    EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - began) * share);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (read(ends[0], &saved, sizeof saved) > 0) continue;
    close(ends[0]);
    return saved;
}

TEST(Killed, EveryNextStartHasTheLastSaveOrTheOneBefore) {
    const TempFolder folder;
    const LogCapture log;
    Random random(1);
    for (int kills = 0, saved = 0; kills < (IsThorough() ? 200 : 20); ++kills) {
        saved = KillWhileSaving(folder.Path(), saved + 2, random.Unit());
        const Start start(folder.Path());
        ASSERT_THAT(LoadNumbers(), testing::Each(testing::AnyOf(saved, saved + 1))) << "after kill " << kills;
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // Half-written files do not pile up.
    const Start start(folder.Path());
    Save(0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("~")));
}

}  // namespace
}  // namespace mosaria
