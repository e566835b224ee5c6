/*
 * Checks how the stock menu chooses puzzles and how its trial boards start. The choice tests share
 * a small repository and compare random picks and saved games with what it contains. The board
 * tests add a trial component to a play area, let app time pass, and look at the puzzle and the
 * piece tray.
 */
#include <gmock/gmock.h>

#include "hands/puzzle_table.h"
#include "menu_pages/stock/board_trials.h"
#include "menu_pages/stock/puzzle_choice.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

// Gives four choices in all: three options for "boat" and one for "hill".
CategoriesRepository TwoPuzzles() {
    const auto option = [](const char* id) {
        return std::make_shared<PuzzleSettingsObject>(PuzzleSettingsObject{{.id = id}});
    };
    return {{{"Sea", {{.id = "boat", .options = {option("small"), option("medium"), option("large")}}}},
             {"Land", {{.id = "hill", .options = {option("small")}}}}}};
}

TEST(StockChoices, RandomPicksLeaveOutWhatIsSavedAndRepeatNothing) {
    const TestApp app;
    const CategoriesRepository repository = TwoPuzzles();
    const auto pick = [&](std::vector<SavedGameData> saves, int count) {
        std::vector<std::string> names;
        for (const auto& [puzzle, settings] : PickRandomChoices(repository, saves, count))
            names.push_back(puzzle->id + ' ' + settings->id);
        return names;
    };
    EXPECT_THAT(pick({}, 3), SizeIs(3));
    // Six are asked for but only three remain, so the count is an upper limit. The save of a
    // puzzle outside the repository rules nothing out, although its option name exists here.
    EXPECT_THAT(pick({{"boat", "small"}, {"downloaded", "medium"}}, 6),
                UnorderedElementsAre("boat medium", "boat large", "hill small"));
    // The only option of "hill" is saved, so both picks must come from "boat".
    EXPECT_THAT(pick({{"hill", "small"}}, 2), UnorderedElementsAre("boat small", "boat medium"));
}

TEST(StockChoices, OnlyASaveOfABuiltInPuzzleAndOptionCanBeContinued) {
    const CategoriesRepository repository = TwoPuzzles();
    EXPECT_EQ(ChoiceOfSave(repository, {"boat", "large"}).value().settings->id, "large");
    // "large" exists, but not for "hill": the option must belong to the saved puzzle itself.
    EXPECT_FALSE(ChoiceOfSave(repository, {"hill", "large"}));
    // A game finished in the main front end is listed too: opening it shows the picture whole and offers the next.
    EXPECT_TRUE(ChoiceOfSave(repository, {.puzzleId = "boat", .settingsId = "large", .lastPuzzleProgress = 100}));
    EXPECT_FALSE(ChoiceOfSave(repository, {"downloaded", "small"}));
}

class BoardTrials : public ::testing::Test {
protected:
    // Trial cannot be deduced from a lambda passed as std::function, so callers name it. The
    // puzzle and the 2 by 3 settings are set before `fill`, which can add to them or replace them.
    template <class Trial>
    Trial& Add(const std::function<void(Trial&)>& fill) {
        const auto build = [&](Node& node) {
            auto& trial = node.Add<Trial>();
            trial.puzzle = &area.puzzle;
            trial.puzzleSettings = {.rows = 2, .columns = 3};
            fill(trial);
        };
        return *area.root.AddChild("Trial", build).template Get<Trial>();
    }

    TestApp app;
    PlayArea area = AddPlayArea(app.AddCanvas());
    TexturePtr picture = LoadTexture("PrePic/marigold");
};

TEST_F(BoardTrials, TheLandscapeTrialFillsItsTray) {
    GameOverlayOpenData game;
    game.texture = picture;
    Add<LandscapeOrientationPuzzleTest>([&](auto& trial) {
        trial.puzzlePiecesPanel = &area.puzzlePiecesPanel;
    }).InitializePuzzle(game);
    app->Wait(1);
    // Two rows of three columns make six pieces, all of them in the tray after a second.
    EXPECT_EQ(area.puzzlePiecesPanel.EntryCount(), 6);
    EXPECT_EQ(area.puzzle.PuzzlePieceRectSize(), 100);
}

TEST_F(BoardTrials, AVideoIsCutOnlyWhenItFirstPlays) {
    // Stands in for a video by giving the same still texture whenever it is asked.
    struct Still : VideoSource {
        TexturePtr VideoTexture() const override { return frame; }
        TexturePtr frame;
    };
    const auto video = std::make_shared<Still>();
    video->frame = picture;
    Add<VideoPuzzleTest>([&](auto& trial) { trial.videoPlayer = video; });
    // Adding the trial alone cuts nothing; the pieces wait for the video's start event.
    EXPECT_EQ(area.puzzle.GetPuzzleData(), nullptr);

    video->OnStarted.Raise();
    app->Wait(1);
    // A second start arrives once the board is in place, and the puzzle must remain active with
    // the same picture.
    video->OnStarted.Raise();
    EXPECT_TRUE(area.puzzle.IsActive());
    EXPECT_EQ(area.puzzle.PuzzleTexture(), picture);
}

}  // namespace
}  // namespace mosaria
