/*
 * Checks the game screen's rules for saving, restoring and refusing games. A test fills in an
 * open-data record, opens the screen with it, and makes moves through the fixture's hands or
 * leaves with the back button. It then opens the same picture again, or reads the recorded sounds,
 * vibrations and telemetry, to see what was kept. Whether the board has been built yet matters:
 * Open returns before that, and Play goes on to a board that can be played.
 */
#include "game_screen/game_screen_fixture.h"
#include "game_screen/journey/load_journey_game_popup.h"
#include "localisation/localize.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_device.h"
#include "puzzle_engine/board/puzzle.h"
#include "services/save/save_game_service.h"
#include "services/settings/settings_game_manager.h"

namespace mosaria {
namespace {

using GamePanelTest = GameScreenTest;

// Picture 0 is saved with three placed pieces and a joined pair, then another picture is played so
// that the screen last held a different game. Reopening picture 0 without its save and
// interrupting at once must not write the unbuilt board over the good save. Only the two real
// games end a session, hence the count of 2.
TEST_F(GamePanelTest, NothingIsSavedOverAGameWhileItsBoardIsBeingBuilt) {
    Play(Record()).Place(3).JoinTwoLoosePieces();
    const auto before = Standings(*Game().puzzle);
    Leave();
    Play(Record(1)).Place(1);
    Leave();

    for (const bool isDelayed : {false, true}) {
        const auto game = Record();
        game->needDelayStart = isDelayed;
        game->isLoadSaveData = false;
        // Open and not Play, because no frame may pass before the app goes to the background.
        Open(game);
        app->SendToBackground(true);
        app->SendToBackground(false);
        Game().OnBackButtonClick();
        app->Wait(1);
    }
    EXPECT_EQ(telemetry.Count("jigsaw_session_end"), 2);
    EXPECT_EQ(Standings(Play(Record()).Board()), before);
}

// Two placements and one join give two "aside" sounds, one "link" sound and three vibrations.
// Restoring the same state must leave those totals unchanged, although it puts the same pieces
// back.
TEST_F(GamePanelTest, MovesAreAnsweredButARestoreIsSilent) {
    Play(Record()).Place(2).JoinTwoLoosePieces();
    app->Wait(0.5);
    EXPECT_EQ(app->Audio().Count("sounds/aside"), 2);
    EXPECT_EQ(app->Audio().Count("sounds/link"), 1);
    EXPECT_EQ(app->GetDevice().vibrations.size(), 3u);
    // 2 of 36 pieces is 5.55 percent, rounded down to 5. The joined pair is still loose and adds
    // nothing.
    EXPECT_EQ(Game().PuzzleProgress(), 5);

    // Going to the background writes the save but does not end the session, as the player may come
    // straight back.
    app->SendToBackground(true);
    EXPECT_EQ(SaveGameService::LoadSavedGameData(pictures[0]->PictureID())->lastPuzzleProgress, 5);
    EXPECT_EQ(telemetry.Count("jigsaw_session_end"), 0);
    app->SendToBackground(false);
    Leave();

    Play(Record());
    EXPECT_EQ(Game().PuzzleProgress(), 5);
    EXPECT_EQ(app->Audio().Count("sounds/aside"), 2);
    EXPECT_EQ(app->GetDevice().vibrations.size(), 3u);
}

TEST_F(GamePanelTest, ASaveIsUsedOnlyWhenAskedForAndOfTheSameCount) {
    Play(Record()).Place(2);
    Leave();
    const auto unasked = Record();
    unasked->isLoadSaveData = false;
    const auto larger = Record();
    // Only the index changes; totalCount stays at the 36 that Record sets. The index alone must be
    // enough to keep the 36-piece save off this board.
    larger->difficultIndex = 1;
    for (const auto& game : {unasked, larger}) EXPECT_EQ(Play(game).Board().PlacedCount(), 0);
}

TEST_F(GamePanelTest, ARecordWithoutAPictureOrAPresetGoesStraightBack) {
    const auto blank = Record();
    blank->texture = nullptr;
    const auto odd = Record();
    odd->difficultIndex = -1;
    // No texture, an index below the presets, and no record at all. Each closes the screen within
    // a second and never counts as a page visit.
    for (const OpenDataPtr& game : {OpenDataPtr(blank), OpenDataPtr(odd), OpenDataPtr()}) {
        Open(game);
        app->Wait(1);
        EXPECT_FALSE(Game().IsShown());
    }
    EXPECT_EQ(telemetry.Count("jigsaw_page_enter"), 0);
}

TEST_F(GamePanelTest, AJourneyLevelWithoutAPresetStartsNothing) {
    // With the screen registered, the check below means that Show declined to open it and not that
    // there was nothing to open.
    RegisterScreen<LoadJourneyGamePopup>(BuildLoadJourneyGamePopup);
    JourneyItemData level;
    // No preset has 49 pieces, so the level can't be turned into a game. The player gets a toast
    // and the log exactly one error.
    level.LevelData = {.level = 1, .type = "BlockFit", .totalPieces = 49};
    LoadJourneyGamePopup::Show(MakePictureItem(level), LoadJourneyMenuOverlayOpenData::From::EndPanel);
    EXPECT_FALSE(IsShowing<LoadJourneyGamePopup>());
    EXPECT_EQ(Popup<ToastPopup>()->OpenDataAs<ToastPopupOpenData>()->content,
              Localize("An error occurred, Please try again"));
    EXPECT_EQ(app.Logged().Errors().size(), 1u);
}

// The second row is switched on for the first 144-piece game and given back on leaving, so the
// setting is off again before the second game, which doesn't get it.
TEST_F(GamePanelTest, OnlyTheFirstLargePuzzleBorrowsASecondRow) {
    const auto large = Record();
    large->difficultIndex = 3;
    large->totalCount = 144;
    for (const bool isFirst : {true, false}) {
        Play(large);
        EXPECT_EQ(SettingsGameManager::Instance().IsDoubleRow(), isFirst);
        Leave();
        EXPECT_FALSE(SettingsGameManager::Instance().IsDoubleRow());
    }
}

// The explanation is remembered per mode: the second BlockFit game shows no toast, yet FinalTouch
// still gets its own first one.
TEST_F(GamePanelTest, EachJourneyModeIsExplainedOnce) {
    const std::pair<GameType, bool> starts[] = {
        {GameType::BlockFit, true}, {GameType::BlockFit, false}, {GameType::FinalTouch, true}};
    for (const auto& [mode, isExplained] : starts) {
        const auto game = Record();
        game->gameType = mode;
        game->missingPieces = 4;
        Play(game);
        EXPECT_EQ(IsShowing<ToastPopup>(), isExplained);
        // Lets the toast disappear, or the next round would take it for a new explanation.
        app->Wait(5);
    }
}

}  // namespace
}  // namespace mosaria
