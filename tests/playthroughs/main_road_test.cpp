/*
 * Plays whole sessions through Player, from opening a picture to its reward or to a half-finished
 * board, then restarts the app or cuts the network to see what carries over. The checks read the
 * screen, the stored preferences and the live board.
 */
#include <gtest/gtest.h>

#include "content_host/content_host.h"
#include "game_screen/game_panel.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"
#include "player/player.h"
#include "services/content/category_picture_local_data.h"
#include "services/media/category_picture_cache.h"

namespace mosaria {
namespace {

TEST(MainRoad, AFirstPuzzleFromTheFeedToItsReward) {
    Player player;
    EXPECT_EQ(player.Diamonds(), 100);
    player.OpenPicture(0).Play(Pieces(36)).Solve().TakeReward();
    EXPECT_EQ(player.Diamonds(), 105);
    player.WaitForText("Lucky Double").CloseLuckyDouble().LeaveEndPanel().WaitForText("105");
    EXPECT_FALSE(player.Find<GamePanel>());
    EXPECT_EQ(player.App().Logged().Errors(), std::vector<std::string>());

    EXPECT_EQ(player.Restart().Diamonds(), 105);
}

TEST(MainRoad, QuittingAtTheLastPieceCostsNeitherTheCountNorTheReward) {
    Player player;
    // The app goes down without TakeReward, so the completion and the 5 diamonds must already be
    // stored by then; the second restart shows that they are not paid again.
    player.OpenPicture(0).Play(Pieces(36)).Solve().Restart();
    EXPECT_EQ(Prefs().GetInt("jigsaw_complete_num"), 1);
    EXPECT_EQ(player.Diamonds(), 105);
    EXPECT_EQ(player.Restart().Diamonds(), 105);
}

TEST(Resume, APuzzleComesBackAsItWasLeft) {
    Player player;
    player.OpenPicture(0).Play(Pieces(100)).Place(50).JoinTwoLoosePieces().JoinTwoLoosePieces();
    const auto board = player.Board();
    const auto inTray = std::ranges::find(board, PuzzlePieceState::Tray, &PieceStanding::state);
    // The piece lands two columns from home toward the middle, from 3 to 5 or from 7 to 5, so it
    // stays on the board and lies loose.
    player.UseHands().Drop(inTray->cell, {inTray->cell.x < 5 ? 2 : -2, 0});

    const auto before = player.Board();
    player.Restart().OpenPicture(0).Continue();
    EXPECT_EQ(player.Board(), before);
}

TEST(Offline, BuiltInPicturesPlayWithoutTheServer) {
    PlayerOptions options;
    options.launch.contentUrl = "http://127.0.0.1:1";
    Player player(options);
    player.OpenPicture(0).Play(Pieces(36)).Place(2).GoBack().OpenPicture(0).Continue();
    // Two of 36 pieces are 5.6 percent, and the fraction is dropped.
    EXPECT_EQ(player.Find<GamePanel>()->PuzzleProgress(), 5);
}

TEST(Offline, AnotherPictureShowsTheToastAndPlaysOnceTheServerIsBack) {
    Player player;
    const auto routeTo = [](int port) { HttpClient::Current().RouteToLoopback(std::string(kContentHostName), port); };
    player.TapText("New").Wait(1);
    // Opening the New tab above fills this entry, which is dereferenced here.
    const auto& listed = *CategoryPictureCache::Instance().TryGet(CategoryPictureCache::NewCategoryId);
    const auto remote = std::ranges::find_if(listed, [](const PictureItemPtr& picture) {
        return !CategoryPictureLocalData::Instance().HasPreSetPic(picture->PictureID());
    });
    routeTo(1);
    player.OpenPicture(static_cast<int>(remote - listed.begin())).WaitForText("No network, please check!");
    routeTo(PerRun<ContentHost>().Port());
    // The picture is not opened a second time, so the earlier tap has to lead into the game once
    // the host answers.
    player.Play(Pieces(36));
}

TEST(Offline, NoCategoryGridIsOfferedBeforeThereAreCategories) {
    PlayerOptions options;
    options.launch.contentUrl = "http://127.0.0.1:1";
    Player player(options);
    EXPECT_FALSE(player.Wait(2).Find("Strip/Expand"));
}

}  // namespace
}  // namespace mosaria
