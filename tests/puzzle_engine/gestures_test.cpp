/*
 * Plays the table with simulated fingers and a mouse wheel, and reads the outcome from the board's
 * transform, the tray and the states of the pieces. Hands does the ordinary play, while the tests
 * press, slide and release single fingers themselves where the order of touches matters. The
 * enlarged picture and the button that fades the small one are tried out on the same table.
 */
#include "platform/device/touches.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "platform/ui/scroll_view.h"
#include "puzzle_engine/board/puzzle_image.h"
#include "puzzle_engine/board/puzzle_image_displayer.h"
#include "table_test.h"
#include "ui_framework/messaging/message_bus.h"

namespace mosaria {
namespace {

class Gestures : public TableTest {
protected:
    // Relative to the zoom at which the board just fits, so 1 means fitted whatever the screen
    // size.
    float Zoom() const { return view.Scale().x / table.area.puzzlePanel.MiniZoom(); }

    void TurnWheel(Vec2 at, float notches) {
        Touches::Current().TurnWheel({at, {0, notches}});
        // The wheel's effect is not immediate, so it is given time to finish before anything is
        // measured.
        app->Wait(0.5);
    }

    // The base class is constructed first, so the table already exists when this reference is
    // bound.
    Node& view = table.area.puzzlePanel.GetNode();
};

TEST_F(Gestures, TheBoardZoomsUpToThreeTimesAndPansOnlyAsFarAsItOverhangs) {
    Hands hands = Start(36);
    const Rect fitted = view.WorldRect();
    app->Drag({200, 600}, {400, 700}, 0.1);
    hands.Zoom(0.5f);
    // A fitted board overhangs nowhere, so neither the drag nor the attempt to shrink it may move
    // it.
    EXPECT_EQ(view.WorldRect(), fitted);

    hands.Zoom(5);
    EXPECT_FLOAT_EQ(Zoom(), 3);
    // Four long swipes go further than the overhang allows, so the board must stop with its edge
    // where it was when fitted.
    for (int swipe = 0; swipe < 4; ++swipe) app->Drag({100, 400}, {500, 900}, 0.1);
    EXPECT_TRUE(IsNear(view.WorldRect().Min(), fitted.Min()));

    table.area.puzzlePanel.PuzzleComplete();
    app->Wait(1.5);
    hands.Zoom(2);
    // A finished puzzle goes back to its fitted size and ignores zooming, until a new start
    // permits it again.
    EXPECT_FLOAT_EQ(Zoom(), 1);
    EXPECT_EQ(view.AnchoredPosition(), Vec2(0));
    Start(36).Zoom(2);
    EXPECT_NEAR(Zoom(), 2, 1e-3);
}

TEST_F(Gestures, TheWheelZoomsAboutThePointerAndScrollsTheTray) {
    Start(36);
    const Vec2 pointer = CellOnScreen(puzzle, {1, 4});
    TurnWheel(pointer, 4);
    EXPECT_GT(Zoom(), 1.5f);
    // The cell under the pointer must stay there while the board grows around it.
    EXPECT_TRUE(IsNear(CellOnScreen(puzzle, {1, 4}), pointer, 0.1f));
    TurnWheel(*ShownAt(Entry(1)), -2);
    EXPECT_GT(tray.scorllRect->NormalizedPosition(), 0.02f);
}

TEST_F(Gestures, ASecondFingerOrSwitchingOffDropsTheCarriedPiece) {
    Hands hands = Start(36);
    hands.PickUp({0, 0}).CarryTo(CellOnScreen(puzzle, {0, 0}));
    // The first finger holds the piece over its own cell, so being dropped by the second one puts
    // it in place.
    app->Press({400, 800}, 1);
    EXPECT_EQ(Piece(0, 0).State(), Board);
    app->Release({400, 800}, 1);
    app->Release({100, 400});

    hands.PickUp({2, 2}).CarryTo({300, 600});
    InputGestureService::Instance()->SetServiceEnabled(false);
    // The finger moves on after the service is off, but the piece must stay where it was dropped,
    // at (300, 600).
    app->Slide({300, 500}, {100, 800}, 0.2);
    EXPECT_FALSE(tray.HasMoveingPiece());
    EXPECT_TRUE(IsNear(*ShownAt(Piece(2, 2)), {300, 600}, 1));
}

TEST_F(Gestures, APieceThatIsPlacedWhileHeldStaysPlacedAndQuittingWithOneInHandIsSafe) {
    Hands hands = Start(36);
    hands.PickUp({0, 0});
    puzzle.PlaceSilently(Piece(0, 0));
    // The hand still moves away and lets go, but must not take the placed piece along.
    hands.CarryTo({300, 100}).LetGo();
    EXPECT_EQ(Piece(0, 0).State(), Board);
    EXPECT_TRUE(IsNear(OffsetOf(Piece(0, 0)), {0, 0}));
    // The test ends with the pair in hand, so everything is torn down in the middle of a carry.
    hands.PickUp(hands.JoinTwoLoosePieces());
}

TEST_F(Gestures, TheEnlargedPictureIsDraggedPinchedKeptOnScreenAndClosed) {
    Start(36);
    PuzzleImageDisplayer& displayer = table.area.pictureDisplayer;
    Node& card = displayer.GetNode();
    int closings = 0;
    MessageBus::Subscribe(GameMessage::CloseBigPicByCloseBtn, *this, [&] { ++closings; });
    table.area.displayerImage.SetTexture(table.picture);
    displayer.Show();
    app.Shot("displayer");
    const Vec2 home = ScreenCenter(card), middle{270, 600}, apart{60, 0};

    app->Drag(home, middle, 0.1);
    EXPECT_TRUE(IsNear(ScreenCenter(card), middle, 0.1f));
    app->Press(middle - apart);
    app->Press(middle + apart, 1);
    // One finger moves outwards, taking the two from 120 to 180 apart.
    app->Slide(middle + apart, middle + 2.0f * apart, 0.1, 1);
    EXPECT_NEAR(card.Scale().x, 1.35f, 1e-3);
    app->Release(middle + 2.0f * apart, 1);
    app->Release(middle - apart);
    // The pinch belongs to the picture alone; the board beneath it must not zoom.
    EXPECT_FLOAT_EQ(Zoom(), 1);

    app->Drag(ScreenCenter(card) + apart, {0, 0}, 0.1);
    EXPECT_NEAR(ScreenCenter(card).x, 0, 0.1f);
    EXPECT_GT(ScreenCenter(card).y, 140);
    displayer.ResetPosition();
    app.Tap(displayer.closeButton->GetNode());
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(displayer.IsShown());
}

TEST_F(Gestures, TheToggleFadesTheSmallPictureInAndOut) {
    PuzzleImage& picture = AddPuzzleImage(table.area.controls, Sized({400, 400}));
    PuzzleImageToggle& toggle = AddPuzzleImageToggle(table.area.controls, At(anchor::kTop, {0, 0}, {120, 120}));
    toggle.OnStateChanged.Subscribe(picture, &PuzzleImage::SetState);
    for (const float alpha : {1, 0, 1}) {
        app.Tap(toggle.GetNode());
        // Right after the tap the target must not have been reached yet, which tells a fade from a
        // jump.
        EXPECT_NE(picture.GetNode().Get<Group>()->Alpha(), alpha);
        app->Wait(0.5);
        EXPECT_EQ(picture.GetNode().Get<Group>()->Alpha(), alpha);
    }
}

}  // namespace
}  // namespace mosaria
