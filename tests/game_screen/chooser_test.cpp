/*
 * Exercises the piece-count chooser the way a player meets it: open it for a picture, turn the
 * wheel, press play, and look at the board, the preferences and the save file that result. Saves
 * are written straight through the save service before the chooser opens, since what it offers
 * depends on them. The fixture opens the chooser, while the helpers here turn the wheel and press
 * play, each followed by a wait so that the next step meets a settled screen. One test checks the
 * wheel's position arithmetic alone, without an app.
 */
#include "game_screen/chooser/piece_count_wheel.h"
#include "game_screen/game_screen_fixture.h"
#include "game_screen/rewards/restart_game_popup.h"
#include "platform/io/preferences.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "puzzle_engine/board/puzzle.h"
#include "services/save/save_game_service.h"

namespace mosaria {
namespace {

class ChooserTest : public GameScreenTest {
protected:
    // Sets the wheel directly instead of dragging it, so tests about saves don't depend on gesture
    // handling. Index 0 is the 36-piece stop.
    void Choose(int index) {
        Chooser().wheel->SetCenterItem(index);
        app->Wait(0.4);
    }
    void PressPlay() {
        app.Tap(Chooser().btnPlay->GetNode());
        app->Wait(0.4);
    }
    // Writes a save in which `placed` pieces lie on the board. The settings id is the count as
    // text, and the progress is a whole percentage rounded down: 3 of 49 gives 300 / 49 = 6, and
    // 36 of 36 gives 100.
    static void SaveGame(const PictureItemPtr& picture, int count, int placed) {
        PuzzleSnapshot snapshot{.totalCount = count, .picture = picture};
        snapshot.game.puzzleId = picture->PictureID();
        snapshot.game.settingsId = std::to_string(count);
        snapshot.game.data.resize(placed);
        for (PuzzlePieceSaveData& piece : snapshot.game.data) piece.state = PuzzlePieceState::Board;
        SaveGameService::SaveGame(snapshot, 100 * placed / count);
    }
};

// Six stops lie 0.2 apart from 0 to 1, and a position exactly half way belongs to the higher stop:
// 0.09 is still stop 0, 0.1 is stop 1, and 0.5 rounds up to stop 3. Positions beyond either end,
// such as -0.2 and 1.3, are held to stops 0 and 5.
TEST(PieceCountWheel, TheCountChangesHalfWayBetweenTwoStops) {
    const std::pair<float, int> cases[] = {{-0.2f, 0}, {0.09f, 0}, {0.1f, 1},  {0.29f, 1}, {0.3f, 2},
                                           {0.5f, 3},  {0.89f, 4}, {0.95f, 5}, {1.3f, 5}};
    for (const auto& [position, index] : cases) EXPECT_EQ(PieceCountWheel::IndexAt(position), index) << position;
}

// The reward text reveals which count was chosen. Picture 0 has no save, so the last-used index
// decides; 9 is out of range and yields 10, not the 75 of the last stop. Picture 1 continues its
// 225 pieces despite a last-used index of 0. Picture 2 is finished, so it keeps its count but
// offers a new game and sharing. Picture 3 was saved with 49 pieces, which is no stop, so the
// last-used index decides again.
TEST_F(ChooserTest, ItOpensOnTheSavedGamesCountOrElseOnTheLastUsed) {
    SaveGame(pictures[1], 225, 3);
    SaveGame(pictures[2], 36, 36);
    SaveGame(pictures[3], 49, 3);
    const struct {
        int picture, lastUsed;
        std::string reward, button;
        bool offersSharing;
    } cases[] = {{0, 5, "75", "Play", false},
                 {0, 9, "10", "Play", false},
                 {1, 0, "40", "Continue", false},
                 {2, 3, "5", "Play", true},
                 {3, 2, "15", "Play", false}};
    for (const auto& expected : cases) {
        // Set before each opening, because the previous case has left its own value behind.
        Prefs().SetInt("jigsaw_last_played_difficulty_index", expected.lastUsed);
        OpenChooser(pictures[expected.picture]);
        EXPECT_EQ(Chooser().txtRewardCount->GetText(), expected.reward);
        EXPECT_EQ(Chooser().txtButtonContent->GetText(), expected.button);
        EXPECT_EQ(Chooser().sharePicBtn->IsShown(), expected.offersSharing);
    }
}

TEST_F(ChooserTest, ADragTurnsTheWheelAndItRestsOnACount) {
    OpenChooser(pictures[0]);
    const Vec2 centre = ScreenCenter(Chooser().wheel->GetNode());
    // The drag runs 220 units to the left, centred on the wheel. The wait that follows gives the
    // wheel time to come to rest, so the half-unit tolerance below tests the resting place and not
    // the motion.
    app->Drag(centre + Vec2(110, 0), centre - Vec2(110, 0), 0.5);
    app->Wait(1);
    EXPECT_EQ(Chooser().wheel->Index(), 3);
    EXPECT_NEAR(ScreenCenter(Chooser().wheel->items[3]->GetNode()).x, centre.x, 0.5f);
    PressPlay();
    EXPECT_EQ(Hands(app.Host()).Board().GetPiecesCount(), 144);
    EXPECT_EQ(Prefs().GetInt("jigsaw_last_played_difficulty_index"), 3);
    EXPECT_FALSE(Chooser().IsShown());
}

// The save has 64 pieces and the wheel is moved to 36, so play has to ask first. Declining leaves
// the file alone, and the second press asks again. Agreeing starts the 36-piece board, by which
// time the old save is gone.
TEST_F(ChooserTest, AnotherCountReplacesTheSavedGameOnlyOnceThePlayerAgrees) {
    const std::string id = pictures[0]->PictureID();
    SaveGame(pictures[0], 64, 1);
    OpenChooser(pictures[0]);
    Choose(0);
    PressPlay();
    Popup<RestartGamePopup>()->OnClickedCloseButton();
    app->Wait(1);
    EXPECT_TRUE(SaveGameService::HaveSaveFile(id));

    PressPlay();
    Popup<RestartGamePopup>()->OnClickedRestartButton();
    EXPECT_EQ(Hands(app.Host()).Board().GetPiecesCount(), 36);
    EXPECT_FALSE(SaveGameService::HaveSaveFile(id));
}

// The picture is a remote one whose download is expected to fail, which the toast reports. Even
// after the player confirms the restart, the chooser stays on its progress bar and the old save
// remains, because it may be dropped only when the new game can really start.
TEST_F(ChooserTest, ARestartWhosePictureNeverComesKeepsTheSavedGame) {
    CategoryPictureItemData record;
    record.Code = "far-away";
    record.Url = "http://127.0.0.1:1/far-away.jpg";
    const PictureItemPtr picture = MakePictureItem(record);
    SaveGame(picture, 64, 1);
    OpenChooser(picture);
    EXPECT_TRUE(app->WaitUntil(IsShowing<ToastPopup>));
    Choose(0);
    PressPlay();
    Popup<RestartGamePopup>()->OnClickedRestartButton();
    app->Wait(2);
    EXPECT_TRUE(Chooser().sliderProgress->IsShown());
    EXPECT_TRUE(SaveGameService::HaveSaveFile("far-away"));
}

TEST_F(ChooserTest, BackFromACollectionsPictureWithoutItsPageLeadsToTheMenu) {
    // Marks the picture as part of a collection although no collection page was opened before it,
    // so back has no such page to return to.
    pictures[0]->IsCollection = true;
    OpenChooser(pictures[0]);
    app.Tap(Chooser().backButton->GetNode());
    EXPECT_EQ(MenuController::ActiveMenuController()->GetNode().Name(), Names::MainMenuControllerName());
}

TEST_F(ChooserTest, AnotherPictureWhileAGameIsStartingLeavesItUsable) {
    OpenChooser(pictures[0]);
    // Tapped without PressPlay, whose wait would let the start run on. The second picture
    // therefore arrives while the first game is still starting, and the chooser must come back
    // opened with its controls responding.
    app.Tap(Chooser().btnPlay->GetNode());
    OpenChooser(pictures[1]);
    EXPECT_TRUE(Chooser().IsOpened());
    EXPECT_TRUE(Chooser().backButton->CanReact());
}

TEST_F(ChooserTest, OnceLeftItDoesNotCoverAGameThatStartsWithoutIt) {
    OpenChooser(pictures[0]);
    app.Tap(Chooser().backButton->GetNode());
    app->Wait(1);
    // The game is opened directly, not through the chooser, so a chooser left over from the
    // earlier visit would show up here as a cover over the board.
    EXPECT_EQ(Play(Record()).Place(1).Board().PlacedCount(), 1);
    EXPECT_FALSE(Chooser().IsShown());
}

}  // namespace
}  // namespace mosaria
