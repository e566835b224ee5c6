// Short runs; tools/scripts/torture.sh makes the long ones.

#include <gmock/gmock.h>

#include "puzzle_engine/board/puzzle.h"
#include "robustness/monkey_options.h"
#include "services/save/save_app_service.h"

namespace mosaria {
namespace {

TEST(Monkey, BreaksNoRuleOfEitherFrontEnd) {
    const struct {
        FrontEnd frontEnd;
        int events;
    } runs[] = {{FrontEnd::Live, 250}, {FrontEnd::Stock, 50}};
    for (const auto& [frontEnd, events] : runs) {
        // Each front end starts in an empty folder, so neither finds the other's saved games.
        const TempFolder folder;
        MonkeyOptions options = MonkeyOn(folder.Path(), 1);
        options.game.launch.frontEnd = frontEnd;
        Monkey monkey(options);
        monkey.Place(5);
        EXPECT_NO_THROW(monkey.Play(events));
        EXPECT_NO_THROW(monkey.GoHome());
    }
}

TEST(Monkey, DrawsOnlyWhatChangedExactlyAsTheWholeFrame) {
    for (const FrontEnd frontEnd : {FrontEnd::Live, FrontEnd::Stock}) {
        const TempFolder folder;
        MonkeyOptions options = MonkeyOn(folder.Path(), 4);
        options.game.launch.frontEnd = frontEnd;
        // Makes the device check the drawing during play, so a mismatch surfaces as an exception
        // from Play.
        options.game.device.checksDrawing = true;
        Monkey monkey(options);
        monkey.Place(3);
        EXPECT_NO_THROW(monkey.Play(150));
    }
}

TEST(Monkey, ASeedReproducesItsRun) {
    const auto traceOf = [](std::uint64_t seed) {
        // Both runs need an empty folder of their own. A saved game left by the first would send
        // the second another way, even with the same seed.
        const TempFolder folder;
        std::vector<std::string> trace;
        MonkeyOptions options = MonkeyOn(folder.Path(), seed);
        options.trace = [&trace](std::string_view what) { trace.emplace_back(what); };
        Monkey monkey(options);
        monkey.Place(1);
        monkey.Play(30);
        return trace;
    };
    EXPECT_EQ(traceOf(2), traceOf(2));
}

TEST(Monkey, NoticesDiamondsFromNowhereAndAPieceInTwoPlaces) {
    const TempFolder folder;
    Monkey monkey(MonkeyOn(folder.Path(), 3));
    monkey.Place(1);
    WatchedGame& game = monkey.Game();

    // The diamonds are added past the game's own play. The next Wait must throw, and the one after
    // it must not: the new balance is then taken as known, so one breach is reported once.
    SaveAppService::AddDiamand(5);
    EXPECT_THROW(game.Wait(0.1f), BrokenRule);
    EXPECT_NO_THROW(game.Wait(0.1f));

    // Sets the state of a tray piece directly, without the move that belongs to it, and the next
    // Wait must notice.
    const auto& pieces = game.Board()->PuzzlePieces();
    (*std::ranges::find(pieces, PuzzlePieceState::Tray, &PuzzlePiece::State))->SetState(PuzzlePieceState::Overlay);
    EXPECT_THROW(game.Wait(0.1f), BrokenRule);
}

}  // namespace
}  // namespace mosaria
