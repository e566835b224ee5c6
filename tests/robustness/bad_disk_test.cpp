/*
 * Plays one puzzle while saving fails, first under FullDisk and then under a fault whose condition
 * is always true, and checks that play goes on. Hashes of the files in the app's folder, taken
 * before the faults, must be the same after each failed save. The faults last as long as their
 * objects, so saving works again once the second block ends.
 */
#include <gmock/gmock.h>

#include "platform/io/files.h"
#include "player/player.h"
#include "puzzle_engine/board/puzzle.h"
#include "support/full_disk.h"

namespace mosaria {
namespace {

/// Permissions would not stop a test that runs as root.
struct ReadOnlyDisk : FileFaults {
    ReadOnlyDisk() : FileFaults([] { return true; }) {}
};

std::map<std::string, std::size_t> Fingerprints(const std::filesystem::path& folder) {
    std::map<std::string, std::size_t> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path()] = std::hash<std::string>()(*ReadFile(entry.path()));
    return files;
}

TEST(BadDisk, IsLoggedPlayGoesOnAndTheOldFilesStayWhole) {
    Player player;
    player.OpenPicture(0).Play(Pieces(36)).Place(2).GoBack().Wait(2);
    const auto before = Fingerprints(player.App().Folder());
    const auto playOn = [&](int placedSoFar) {
        const int failures = player.App().Logged().Count("SaveGame WriteAllText failed");
        EXPECT_EQ(player.OpenPicture(0).Continue().UseHands().Board().PlacedCount(), placedSoFar);
        player.Place(1).GoBack();
        EXPECT_GT(player.App().Logged().Count("SaveGame WriteAllText failed"), failures);
        EXPECT_EQ(Fingerprints(player.App().Folder()), before);
    };
    {
        const FullDisk full;
        playOn(2);
    }
    {
        const ReadOnlyDisk readOnly;
        playOn(3);
        // A picture that must be fetched, and cannot be kept.
        player.TapNode("DailyToggle").OpenPicture(1).Play(Pieces(36)).Place(1).GoBack().TapNode("LibraryToggle");
    }
    // The pieces placed during the faults lived on in memory and reach the disk only now: 2 + 1 +
    // 1 = 4 after the restart.
    player.Wait(1).OpenPicture(0).Continue().Restart();
    EXPECT_EQ(player.OpenPicture(0).Continue().UseHands().Board().PlacedCount(), 4);
}

}  // namespace
}  // namespace mosaria
