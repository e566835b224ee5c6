/*
 * Exercises the first-run finger, the hints, the border filter and the themes inside an open game.
 * Use taps a tool and gives it time to finish; the checks then read GamePanel, its tray and the
 * board directly, or the hint balance in the preferences. Tests that must not run as a first game
 * start from WithHints.
 */
#include "game_screen/game_panel.h"
#include "game_screen/tools/hint_button.h"
#include "game_screen/tools/puzzle_theme_change_panel.h"
#include "game_screen/tools/puzzle_tool_bar.h"
#include "platform/io/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/player.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"
#include "ui_framework/widgets/custom_state_button.h"

namespace mosaria {
namespace {

/// Past the first puzzle, in which hints are free.
PlayerOptions WithHints(int balance) {
    return {.beforeStart = [balance] {
        // A balance that is already stored is kept, so a later start does not refill it.
        if (Prefs().Has("tipCount")) return;
        Prefs().SetInt("jigsaw_complete_num", 1);
        Prefs().SetInt("tipCount", balance);
    }};
}

Puzzle& BoardOf(Player& player) {
    return *player.Find<GamePanel>()->puzzle;
}

Player& Use(Player& player, std::string_view tool) {
    return player.TapNode(fmt::format("ToolBar/{}", tool)).Wait(0.6);
}

TEST(FirstRun, TheFingerLeadsToTheFirstPieceAndNeverReturns) {
    Player player;
    player.WaitUntil("the finger", [&] { return player.Find("Item1/Finger/Hand").has_value(); });
    player.OpenPicture(0);
    EXPECT_TRUE(player.Find("Play/Finger/Hand"));

    player.Play(Pieces(36));
    const Puzzle& puzzle = BoardOf(player);
    const auto isDemonstrated = [&](int column) {
        const auto hand = player.Find("DemonstrationPiece/Finger/Hand");
        return hand && IsNear(hand->node->Parent()->WorldPosition(), puzzle.GetPiecesPositionByIndexPos(column, 0));
    };
    // Column 0 comes twice, so the demonstration has to go round and not stop after two pieces.
    for (const int column : {0, 1, 0})
        player.WaitUntil(
            "a piece to be shown home", [&] { return isDemonstrated(column); }, 4);
    player.Place(1);
    EXPECT_FALSE(player.Find("Finger/Hand"));

    player.Restart().Wait(3);
    EXPECT_FALSE(player.Find("Finger/Hand"));
    player.OpenPicture(1);
    EXPECT_FALSE(player.Find("Finger/Hand"));
    player.Play(Pieces(36)).Wait(2);
    EXPECT_FALSE(player.Find("Finger/Hand"));
}

TEST(Hints, AreFreeInTheFirstPuzzleAndFinishItByThemselves) {
    Player player;
    player.OpenPicture(0).Play(Pieces(36)).Wait(10.5);
    const HintButton& hint = *player.Find<HintButton>();
    EXPECT_TRUE(hint.IsWiggling());

    const GamePanel& game = *player.Find<GamePanel>();
    // Each hint places two pieces, so 18 finish the 36 while the balance stays at 3.
    for (int use = 0; use < 18; ++use) Use(player, "Hint");
    EXPECT_FALSE(hint.IsWiggling());
    EXPECT_TRUE(game.IsProgressComplete());
    EXPECT_EQ(game.UsedHintCount(), 18);
    EXPECT_EQ(Prefs().GetInt("tipCount"), 3);
}

TEST(Hints, CostOneEachUntilNoneIsLeftAndStopWhenThePlayerLeaves) {
    Player player(WithHints(2));
    player.OpenPicture(0).Play(Pieces(100));
    const Puzzle& puzzle = BoardOf(player);
    // The back button is tapped at once, without the wait that Use adds, so the player leaves
    // while the hint is under way and neither a piece nor a charge may remain.
    player.TapNode("ToolBar/Hint").App().Tap(player.Find<GamePanel>()->backButton->GetNode());
    player.Wait(1);
    EXPECT_EQ(puzzle.PlacedCount(), 0);
    EXPECT_EQ(Prefs().GetInt("tipCount"), 2);

    player.OpenPicture(1).Play(Pieces(36));
    // Two hints for three taps: 2 times 2 pieces make 4, and the third tap places nothing. The
    // reference to the board is still good, as the second picture is played on the same one.
    for (int use = 0; use < 3; ++use) Use(player, "Hint");
    EXPECT_EQ(puzzle.PlacedCount(), 4);
    EXPECT_EQ(player.Find<HintButton>()->txtTipCount->GetText(), "0");
    EXPECT_EQ(Prefs().GetInt("tipCount"), 0);
}

TEST(EdgePiecesOnly, ExplainsItselfOnceAndEndsWithTheBorder) {
    constexpr std::string_view kToast = "Show edge pieces only";
    Player player(WithHints(3));
    player.OpenPicture(0).Play(Pieces(36)).UseHands().PlacePiece({0, 0}).PlacePiece({1, 0});
    EXPECT_TRUE(player.Find("EdgeTip/Bubble/Text"));
    // The toast stays away in the first round, appears in the second and not again. The other tap
    // in each round turns the filter off, and the 3 seconds let a toast go before the next.
    for (const bool explains : {false, true, false}) {
        EXPECT_EQ(Use(player, "Edge").Sees(kToast), explains);
        Use(player, "Edge").Wait(3);
    }
    EXPECT_FALSE(player.Find("EdgeTip/Bubble/Text"));

    const GamePanel& game = *player.Find<GamePanel>();
    // A 6 by 6 board has 20 border pieces; 2 were placed above and these 18 complete it. The
    // filter then ends by itself, with the 16 inner pieces in the tray.
    Use(player, "Edge").Place(18);
    EXPECT_FALSE(game.puzzleToolBar->btnSort->IsSelected());
    EXPECT_EQ(game.puzzlePiecesPanel->EntryCount(), 16);
    EXPECT_TRUE(player.Wait(5.5).Find("PictureTip/Bubble/Text"));
    Use(player, "Edge");
    EXPECT_EQ(game.puzzlePiecesPanel->EntryCount(), 16);
}

TEST(EdgePiecesOnly, ARestartBringsTheHiddenPiecesBack) {
    Player player(WithHints(3));
    player.OpenPicture(0).Play(Pieces(36)).UseHands().Drop({2, 2}, {0.5f, 0.5f});
    // The app goes down with the filter on and the loose inner piece hidden; it must return to the
    // board, with the other 35 in the tray.
    Use(player, "Edge").Restart().OpenPicture(0).Continue();
    EXPECT_EQ(player.Find<GamePanel>()->puzzlePiecesPanel->EntryCount(), 35);
    EXPECT_TRUE(BoardOf(player).PieceAt({2, 2})->IsShown());
}

TEST(Themes, EachHasItsArtAndOnlyTheDarkOneChangesTheButtons) {
    Player player(WithHints(3));
    Use(player.OpenPicture(0).Play(Pieces(36)), "Themes");
    const PuzzleToolBar& tools = *player.Find<GamePanel>()->puzzleToolBar;
    const auto& themes = *tools.bgChangeView->FindAbove<PuzzleThemeChangePanel>();
    // Counting down puts the dark theme, 8, before 7 to 0, so the later steps also show that its
    // button art is taken off again.
    for (int index = PuzzleThemeChangePanel::kThemeCount - 1; index >= 0; --index) {
        player.TapNode(fmt::format("Themes/{}", index));
        EXPECT_EQ(themes.imgBG->GetSprite() != nullptr, index >= 3) << index;
        EXPECT_NE(themes.imgBarBG->GetSprite(), nullptr) << index;
        EXPECT_EQ(themes.backBtnImage->GetSprite() == themes.blackBackBtnSprite, index == 8) << index;
        EXPECT_EQ(tools.btnClear->imgBg->GetSprite() == tools.btnClear->imgBlackTheme, index == 8) << index;
    }
    player.TapNode("CloseCell/Close");
    EXPECT_FALSE(tools.bgChangeView->IsActive());
    EXPECT_FALSE(tools.btnChangeBG->IsSelected());
}

}  // namespace
}  // namespace mosaria
