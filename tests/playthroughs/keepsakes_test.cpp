/*
 * Finishes two pictures in one sitting and checks what each leaves behind: the album file, the
 * shared file and the diamonds.
 */
#include <gmock/gmock.h>

#include "platform/headless/recording_device.h"
#include "platform/io/files.h"
#include "player/player.h"

namespace mosaria {
namespace {

using ::testing::SizeIs;

TEST(Keepsakes, AFinishedPictureIsSavedAndSharedAndTheNextOnePaysDouble) {
    Player player;
    player.OpenPicture(0).Play(Pieces(36)).Solve().TakeReward().CloseLuckyDouble();

    player.TapNode("SavePicBtn").WaitForText("Picture saved in album").TapNode("SharePicBtn");
    EXPECT_THAT(ListFiles(player.App().Folder() / "Mosaria"), SizeIs(1));
    EXPECT_THAT(player.Host().GetDevice().sharedFiles, SizeIs(1));

    player.LeaveEndPanel().OpenPicture(1).Play(Pieces(36)).Solve().TakeReward();
    // The balance starts at 100, the first picture adds 5 and the second 10.
    EXPECT_EQ(player.Diamonds(), 115);
}

}  // namespace
}  // namespace mosaria
