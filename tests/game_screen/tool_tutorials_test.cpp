/*
 * Drives NewbieToolManager with game events and records which tutorial start messages it
 * publishes, and when. Each subscription made in Start appends its tutorial to shown_, and
 * ShownWithin lets app time pass before handing the list over. Tests therefore read as a timeline
 * of events, waits and expected tips. CloseTip publishes the message that ends an open tip.
 */
#include <gmock/gmock.h>

#include "game_screen/tutorials/newbie_tool_manager.h"
#include "game_screen/tutorials/tutorials.h"
#include "model/game_type.h"
#include "platform/scene/stage.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using enum ToolTutorial;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToolTutorials : public ::testing::Test, public Owner {
protected:
    ToolTutorials() { Start(); }

    // Runs from the constructor, when app already exists, and again after each Restart, before the
    // tests send further events.
    void Start() {
        BuildTutorials(Stage::Current().Root());
        for (const ToolTutorial tutorial : {SidePieces, ClearPieces, BigPic, ChangeSkin, Tips})
            MessageBus::Subscribe(StartMessageOf(tutorial), *this, [this, tutorial] { shown_.push_back(tutorial); });
    }

    static NewbieToolManager& Manager() { return *NewbieToolManager::Instance(); }
    static void CloseTip() { MessageBus::Publish(GameMessage::ToolNewbieStepComplate); }

    std::vector<ToolTutorial> ShownWithin(double seconds) {
        app->Wait(seconds);
        // The list is emptied as it is returned, so each call reports only the tips since the
        // previous one.
        return std::exchange(shown_, {});
    }

    TestApp app;

private:
    std::vector<ToolTutorial> shown_;
};

TEST_F(ToolTutorials, BorderPiecesInARowShowTheEdgeTipOnceAndTheNextTipWaitsForIt) {
    // Three border pieces would be enough in number, but the inner piece breaks the row.
    for (const bool isBorder : {true, false, true}) Manager().OnPuzzleOnBoard(isBorder);
    EXPECT_THAT(ShownWithin(0.1), IsEmpty());

    for (int i = 0; i < 3; ++i) Manager().OnPuzzleOnBoard(true);
    Manager().StartBigPicWait();
    // The picture tip falls due during these six seconds, yet it is held back while the edge tip
    // is open and follows once that closes.
    EXPECT_THAT(ShownWithin(6), ElementsAre(SidePieces));
    CloseTip();
    EXPECT_THAT(ShownWithin(0.1), ElementsAre(BigPic));
}

TEST_F(ToolTutorials, ThreeDropsIntoTheTrayMustComeWithinTwelveSeconds) {
    for (int drop = 0; drop < 3; ++drop) {
        Manager().OnPuzzleInTray();
        // The drops fall at 0, 6.5 and 13 seconds, so the third is too late for the first. The
        // last wait ends at 18 seconds, when the drops at 6.5 and 13 are still less than twelve
        // seconds old.
        EXPECT_THAT(ShownWithin(drop < 2 ? 6.5 : 5), IsEmpty());
    }
    Manager().OnPuzzleInTray();
    Manager().OnPuzzleInTray();
    EXPECT_THAT(ShownWithin(0.1), ElementsAre(ClearPieces));
}

TEST_F(ToolTutorials, ProgressPutsOffThePictureTipAndTheHint) {
    Manager().OnGameStart();
    Manager().StartBigPicWait();
    EXPECT_THAT(ShownWithin(4.9), IsEmpty());
    Manager().OnPuzzleOnBoard(false);
    Manager().OnPieceSnep();
    // Undisturbed, both tips come within 11 seconds of the start, as the next test shows. The
    // progress at 4.9 seconds keeps everything quiet until 14.8, and then only the hint appears.
    EXPECT_THAT(ShownWithin(9.9), IsEmpty());
    EXPECT_THAT(ShownWithin(25), ElementsAre(Tips));
}

TEST_F(ToolTutorials, TipsOnTheirWayWhenAGameEndsAreKeptForAnother) {
    Manager().OnGameStart();
    Manager().StartBigPicWait();
    Manager().OnGameStop();
    EXPECT_THAT(ShownWithin(11), IsEmpty());

    Manager().OnGameStart();
    Manager().StartBigPicWait();
    // Stopping the first game did not use the tips up. The hint also comes without a CloseTip for
    // the picture tip.
    EXPECT_THAT(ShownWithin(11), ElementsAre(BigPic, Tips));
}

TEST_F(ToolTutorials, TheBackgroundTipComesAtTheThirdNormalGameOfOneRun) {
    const auto play = [this](int games) {
        for (int game = 0; game < games; ++game) Manager().OnGameStart();
        return ShownWithin(0.1);
    };
    EXPECT_THAT(play(2), IsEmpty());
    app.Restart();
    Start();
    // Four games have started by now, but only two in this run, so the count does not survive a
    // restart.
    EXPECT_THAT(play(2), IsEmpty());
    GameState::SetCurrentGameType(GameType::BlockFit);
    EXPECT_THAT(play(1), IsEmpty());
    GameState::SetCurrentGameType(GameType::NormalGame);
    EXPECT_THAT(play(1), ElementsAre(ChangeSkin));
    app.Restart();
    Start();
    // That the tip has been shown does survive a restart, so even a fourth game brings nothing.
    EXPECT_THAT(play(4), IsEmpty());
}

}  // namespace
}  // namespace mosaria
