/*
 * Drives the menu canvases through the public calls and through real taps, then checks what is
 * shown, what is current and what is left on each canvas's stack. Each test builds its own Menus,
 * which starts an application and registers the numbered pages and popups. Slides and fades run on
 * the stepped clock, so a test waits half a slide to look at the middle of a movement and kSettle
 * to see the end. Popups share one close button on their canvas, and chained popups also go
 * through the shared event queue.
 */
#include "platform/ui/canvas.h"
#include "ui_framework/menu/prompt_overlay.h"
#include "ui_framework/menu/tab_buttons.h"
#include "ui_framework/menu/tab_overlay.h"
#include "ui_framework/menu/tab_toggles.h"
#include "ui_framework/menu/toast_popup.h"
#include "ui_framework/menu_fixture.h"
#include "ui_framework/messaging/event_queue_manager.h"
#include "ui_framework/tween/value_tweens.h"

namespace mosaria {

namespace {

constexpr std::string_view kMain = "MainMenuCanvas";
constexpr std::string_view kGame = "GameplayCanvas";
constexpr double kHalfSlide = metrics::kSlideSeconds / 2;

/// How far a canvas's content or a tab is from the centre, in its own widths.
float Displacement(const Node& node) {
    // Dividing by the width makes the result independent of the screen size: 0 is centred, 0.5 is
    // half a width to the right and -0.25 a quarter to the left.
    return node.AnchoredPosition().x / node.Size().x;
}

TEST(Canvases, SlideForwardAndBackAndFollowAResize) {
    Menus menus({.mainMenu = [](Node& screens) { AddTitleBar(screens, "Play"_loc); }});
    const Node& main = menus.canvases.mainMenu.GetNode();
    const Node& game = menus.canvases.game.GetNode();

    const auto* page = MenuController::SwitchFromToCanvas<Page<0>>(kMain, kGame);
    menus.app->Wait(kHalfSlide);
    menus.app.Shot("slide_forward");
    // Halfway through, the incoming content still has half a width to go, while the outgoing one
    // has moved only a quarter of a width the other way. The leaving canvas already refuses input
    // at this point.
    EXPECT_NEAR(Displacement(game.Child(0)), 0.5f, 0.1f);
    EXPECT_NEAR(Displacement(main.Child(0)), -0.25f, 0.05f);
    EXPECT_FALSE(main.Get<Canvas>()->takesInput);
    menus.app->Wait(kSettle);
    EXPECT_TRUE(page->IsShown());
    EXPECT_FALSE(main.IsShown());
    EXPECT_TRUE(menus.canvases.popups.GetNode().Get<Canvas>()->takesInput);

    MenuController::SwitchFromToCanvas<Page<1>>(kMain, kGame);
    EXPECT_EQ(Displacement(game.Child(0)), 0) << "the canvas that is showing does not slide again";

    menus.app->Resize({900, 1200});
    menus.app->Step();
    // The content takes the 3:4 shape of the new screen: 900 and 1200 pixels, each times 2.13,
    // give 1917 and 2556.
    EXPECT_TRUE(IsNear(game.Child(0).Size(), {1917, 2556}, 0.5f));

    MenuController::SwitchBackToCanvas(kGame, kMain);
    menus.app->Wait(kHalfSlide);
    menus.app.Shot("slide_back");
    EXPECT_NEAR(Displacement(game.Child(0)), 0.5f, 0.1f);
    menus.app->Wait(kSettle);
    EXPECT_FALSE(game.IsShown());
    EXPECT_EQ(Displacement(main.Child(0)), 0);
    EXPECT_EQ(MenuController::ActiveMenuController(), &menus.canvases.mainMenu);
}

TEST(Canvases, BadRequestsAreLoggedAndChangeNothing) {
    Menus menus;
    MenuController& main = menus.canvases.mainMenu;
    // Five requests that cannot be met: an unknown canvas, an index, a name, a null overlay and a
    // type that is not there. They add up to five logged errors, and the active canvas and its
    // stack stay as they were.
    MenuController::SwitchFromToCanvas<Page<0>>("Nowhere", kGame);
    main.OpenOverlay(5);
    main.OpenOverlay("Nothing");
    main.OpenOverlay(nullptr);
    EXPECT_EQ(main.OpenOverlay<TabOverlay>(), nullptr);

    EXPECT_EQ(menus.app.Logged().Errors().size(), 5u);
    EXPECT_EQ(menus.app.Logged().Count("at path 'UI/Prefab/TabOverlay' or in UIRepository."), 1);
    EXPECT_EQ(MenuController::ActiveMenuController(), &main);
    EXPECT_TRUE(main.OverlaysStack().empty());
}

TEST(BackStack, GoingBackReopensTheScreenBelowWithoutItsRecord) {
    Menus menus;
    MenuController& canvas = menus.canvases.mainMenu;
    auto* first = canvas.OpenOverlay<Page<0>>(AnyRecord());
    auto* second = canvas.OpenOverlay<Page<1>>();
    // Page 1 is already on top, so opening it again gives it the new record without a second stack
    // entry: the size stays 2.
    canvas.OpenOverlay<Page<1>>(AnyRecord());
    EXPECT_FALSE(first->IsShown());
    EXPECT_TRUE(second->OpenData());
    EXPECT_EQ(canvas.OverlaysStack().size(), 2u);

    // Going back reopens page 0, but the record it was first opened with is not restored.
    second->OnBack();
    EXPECT_TRUE(first->IsShown() && first->IsCurrent());
    EXPECT_FALSE(first->OpenData());

    // Only one screen is left for these two calls. It ends up closed yet still current, and
    // opening it again must give a stack of one entry, not two.
    canvas.GoBack(true);
    canvas.GoBack(true);
    EXPECT_TRUE(first->IsCurrent() && !first->IsOpened());
    canvas.OpenOverlay(first);
    EXPECT_EQ(canvas.OverlaysStack().size(), 1u);
}

template <int Number>
void QueuePopup() {
    // Each queued action shows one popup, and closing that popup asks the queue for the next.
    // Popup::Close empties afterClose before it runs the callback, so the callback can show the
    // same popup type again and set a new afterClose while the old one is still running.
    EventQueueManager::Instence().EnqueueEvent([] {
        MenuController::ShowPopup<Popup<Number>>(AnyRecord())->afterClose = [] {
            EventQueueManager::Instence().ProcessNextEvent();
        };
    });
}

TEST(Popups, AChainShowsEachWithItsRecordAndAWorkingCloseButton) {
    Menus menus;
    QueuePopup<0>();
    QueuePopup<1>();
    QueuePopup<1>();
    EventQueueManager::Instence().ProcessNextEvent();

    // Three actions were queued and the call above took the first, so 2 remain while the first
    // popup shows, then 1, then 0. Popup 1 comes twice in a row, which checks that a popup
    // reopened from its own closing gets a record again.
    for (int left = 2; left >= 0; --left) {
        const MenuOverlay* popup = menus.canvases.popups.CurrentOverlay();
        EXPECT_TRUE(popup->IsOpened() && popup->OpenData()) << left;
        EXPECT_EQ(EventQueueManager::Instence().GetQueueCount(), left);
        menus.PressClose();
    }
    EXPECT_TRUE(menus.canvases.popups.OverlaysStack().empty());
    // With the last popup closed, nothing invisible may stay behind to catch taps in the middle of
    // a 540 by 1170 screen.
    EXPECT_EQ(HitTest({270, 585}), nullptr);
}

TEST(Popups, OneThatClosesItselfHandsBackTheCloseButtonAndNeverReturns) {
    Menus menus;
    auto* lower = MenuController::ShowPopup<Popup<0>>(AnyRecord());
    auto* upper = menus.canvases.popups.GetOverlay<Popup<1>>();
    // Set before the popup opens, because opening is what hides the shared close button.
    upper->mEnableCloseButton = false;
    menus.canvases.popups.OpenOverlay(upper);
    EXPECT_FALSE(menus.canvases.popups.closeButton->IsShown());

    // The upper popup closes itself instead of going through the button. The lower one still has
    // its record, unlike a screen that is reopened by going back, and the button must now close
    // the lower one.
    upper->Close(true);
    EXPECT_TRUE(lower->OpenData());
    menus.PressClose();
    EXPECT_FALSE(lower->IsShown() || upper->IsShown());
    EXPECT_TRUE(menus.canvases.popups.OverlaysStack().empty());
}

TEST(Popups, ACoveredOneReturnsOnlyByGoingBack) {
    Menus menus;
    auto* covering = menus.canvases.popups.GetOverlay<Popup<1>>();
    // Makes popup 1 close the popup below it when it opens, so that the two ways of leaving popup
    // 1 can be compared.
    covering->closePreviousWhenOpened = true;
    auto* covered = MenuController::ShowPopup<Popup<0>>();
    MenuController::ShowPopup<Popup<1>>();
    menus.PressClose();
    EXPECT_TRUE(covered->IsOpened());

    // This time popup 1 closes itself, so the covered popup is not brought back. Opening and
    // closing popup 2 afterwards must not bring it back either.
    MenuController::ShowPopup<Popup<1>>()->Close(true);
    MenuController::ShowPopup<Popup<2>>();
    menus.PressClose();
    EXPECT_FALSE(covered->IsOpened());
}

TEST(Toast, FloatsOverPopupsLeavesThemUsableAndRestartsItsTime) {
    Menus menus;
    ShowToast("First");
    auto* popup = MenuController::ShowPopup<Popup<0>>();
    menus.app->Wait(1);
    ShowToast("Second");
    auto* toast = menus.canvases.popups.GetOverlay<ToastPopup>();
    // Showing the popup again must not lift it over the toast; the higher sibling index is the one
    // in front.
    MenuController::ShowPopup<Popup<0>>();
    EXPECT_GT(toast->GetNode().SiblingIndex(), popup->GetNode().SiblingIndex());

    menus.PressClose();
    EXPECT_FALSE(popup->IsShown());
    // PressClose waits twice 0.6 seconds, so about 1.8 have passed since the second toast and 2.8
    // since the first. Full opacity here and a hidden toast 1.3 seconds later show that the second
    // call started the time afresh.
    menus.app->Wait(0.6);
    EXPECT_EQ(toast->txtContent->GetText(), "Second");
    EXPECT_EQ(toast->GetNode().Get<Group>()->Alpha(), 1);
    // The popup behind has gone, so a hit here could only come from the toast, which has to let
    // taps through.
    EXPECT_EQ(HitTest(ScreenCenter(toast->txtContent->GetNode())), nullptr);
    menus.app->Wait(1.3);
    EXPECT_FALSE(toast->IsShown());
    EXPECT_TRUE(menus.app.Logged().Errors().empty());
}

TEST(Prompt, AnAnswerWithAnActionClosesItOnlyWhenAsked) {
    Menus menus;
    auto* prompt = menus.canvases.mainMenu.GetOverlay<PromptOverlay>();
    int accepted = 0;
    prompt->SetPromptData("Load Game?", "There is a saved game of this picture. Go on where you left off?", "Yes", "No",
                          [&] { ++accepted; });
    menus.canvases.mainMenu.OpenOverlay(prompt);
    menus.app->Wait(kSettle);
    menus.app.Shot("prompt");

    // The action runs, but the prompt stays open because closing was not asked for. After
    // CloseOnAccept the second tap runs the action again and closes it, hence the count of 2.
    menus.app.Tap(prompt->acceptButton->GetNode());
    EXPECT_TRUE(prompt->IsOpened());
    prompt->CloseOnAccept();
    prompt->CloseOnReject();
    menus.app.Tap(prompt->acceptButton->GetNode());
    EXPECT_EQ(accepted, 2);
    // Closing by the accept button clears closeOnAccept, so the request does not carry over to the
    // next use, while the unused closeOnReject stays set.
    EXPECT_FALSE(prompt->IsOpened() || prompt->closeOnAccept);
    EXPECT_TRUE(prompt->closeOnReject);

    prompt->SetPromptData("Info", "", "Close", "");
    menus.canvases.mainMenu.OpenOverlay(prompt);
    // An empty description and an empty reject label hide their nodes instead of leaving blank
    // space or a blank button.
    EXPECT_FALSE(prompt->description->IsShown() || prompt->rejectButton->IsShown());
    prompt->OnBack();
    EXPECT_FALSE(prompt->IsOpened() || prompt->closeOnReject);
}

void BuildTabs(Node& screens) {
    for (int i = 0; i < 3; ++i)
        AddTitleBar(MakeTab(screens.AddChild("Tab").Add<TabOverlay>(), i == 0), std::to_string(i));
    Node& bar = AddNode(screens, "Bar", AlongBottom(200));
    // The highlight starts with no width; its left and right edges have a tween each, so that one
    // edge can lag behind the other.
    Node& highlight = AddShape(bar, "Highlight", palette::kAccentTint, kFullyRounded, Sized({0, 140})).GetNode();
    auto& background = highlight.Add<TabButtonBg>();
    background.leftValueTween = &highlight.Add<ValueTween>();
    background.rightValueTween = &highlight.Add<ValueTween>();
    for (const float x : {-300, 0, 300}) {
        Node& button = AddIconButton(bar, "Button", "home", At(anchor::kCenter, {x, 0}, Vec2(140))).GetNode();
        button.Add<ValueTween>();
        button.Add<OpenTabButton>();
    }
    Node& toggles = screens.AddChild("Toggles");
    for (int i = 0; i < 3; ++i) {
        Node& toggle = toggles.AddChild("Toggle");
        // GetOrAdd creates the group on the first pass and returns the same one afterwards, so the
        // three toggles share it.
        toggle.Add<Toggle>().SetGroup(&toggles.GetOrAdd<ToggleGroup>());
        toggle.Add<TabToggleComponent>().selectObj = &toggle.AddChild("Marker").SetActive(false);
    }
}

TEST(Tabs, SlideTowardsTheChosenOneWithTheHighlightTrailing) {
    Menus menus({.mainMenu = BuildTabs});
    MenuController& canvas = menus.canvases.mainMenu;
    const auto tabs = canvas.GetOverlays<TabOverlay>();
    const auto buttons = canvas.GetNode().FindAllBelow<OpenTabButton>();
    const Node& highlight = canvas.GetNode().FindBelow<TabButtonBg>()->GetNode();
    menus.app->Wait(kSettle);

    menus.app.Tap(buttons[2]->GetNode());
    menus.app->Wait(kHalfSlide);
    menus.app.Shot("tab_slide");
    EXPECT_LT(Displacement(tabs[0]->GetNode()), 0);
    // The two tabs move as a pair, exactly one width apart, so neither a gap nor an overlap
    // appears between them.
    EXPECT_NEAR(Displacement(tabs[2]->GetNode()) - Displacement(tabs[0]->GetNode()), 1, 1e-3f);
    // At rest the highlight is as wide as a button, 140, so more than 200 means that it is
    // stretched between the two buttons.
    EXPECT_GT(highlight.Size().x, 200);
    menus.app->Wait(kSettle);
    // The third button is centred at 300 and is 140 wide, so the edges settle at 300 - 70 = 230
    // and 300 + 70 = 370.
    EXPECT_TRUE(IsNear({highlight.OffsetMin().x, highlight.OffsetMax().x}, {230, 370}, 0.1f));
    EXPECT_FALSE(tabs[0]->IsShown());

    menus.app.Tap(buttons[1]->GetNode());
    menus.app->Wait(kHalfSlide);
    // From tab 2 to tab 1 the movement is mirrored: the new tab comes in from the left and the old
    // one leaves to the right.
    EXPECT_LT(Displacement(tabs[1]->GetNode()), 0);
    EXPECT_GT(Displacement(tabs[2]->GetNode()), 0);
    // A tab is not left by going back, and switching tabs replaces the stack entry instead of
    // adding one.
    tabs[1]->OnBack();
    EXPECT_TRUE(tabs[1]->IsOpened());
    EXPECT_EQ(canvas.OverlaysStack().size(), 1u);
}

TEST(Tabs, AToggleOpensItsTabOnlyFromAnotherTab) {
    Menus menus({.mainMenu = BuildTabs});
    MenuController& canvas = menus.canvases.mainMenu;
    const auto toggles = canvas.GetNode().FindAllBelow<TabToggleComponent>();
    toggles[1]->SelectToggle();
    EXPECT_TRUE(canvas.GetOverlays<TabOverlay>()[1]->IsCurrent());
    EXPECT_TRUE(toggles[1]->selectObj->IsActive());

    const auto* page = canvas.OpenOverlay<Page<0>>();
    // A page lies over the tabs, so the toggle is refused and its marker must stay off as well.
    toggles[2]->SelectToggle();
    EXPECT_TRUE(page->IsCurrent());
    EXPECT_FALSE(toggles[2]->selectObj->IsActive());

    // The refused toggle works once the page has gone.
    canvas.GoBack(false);
    toggles[2]->SelectToggle();
    EXPECT_TRUE(canvas.GetOverlays<TabOverlay>()[2]->IsCurrent());
}

}  // namespace

}  // namespace mosaria
