/*
 * Builds the kit's controls in a running application and checks their layout, their reaction to
 * touch and their sounds. A gallery with the kit's parts is laid out for several languages and
 * screen shapes, and a walk over the tree finds texts that leave their parents. The other tests
 * look at single controls; they step the application after a change, because sizes and animations
 * follow on later frames.
 */
#include "platform/headless/recording_audio.h"
#include "platform/io/resources.h"
#include "services/service_nodes.h"
#include "ui_framework/menu/prompt_overlay.h"
#include "ui_framework/menu/toast_popup.h"
#include "ui_framework/menu_fixture.h"

namespace mosaria {

namespace {

void AddAllIcons(Node& list) {
    Node& card = AddCard(list, "Icons", Sized({0, 600}));
    auto& grid = card.Add<GridLayout>();
    grid.cellSize = Vec2(84);
    grid.spacing = Vec2(20);
    grid.padding = Insets::All(32);
    // The icons are read from the resource folder, so a newly added file is drawn and checked
    // without a change here.
    for (const auto& file : std::filesystem::directory_iterator(ResourceFolder() / "icons")) {
        const std::string icon = file.path().stem();
        AddIcon(card, icon, icon, palette::kInk, Sized(grid.cellSize));
    }
    // The card's height of 600 is only a start; it then follows the number of icon rows.
    card.Add<FitContent>(FitContent::Axes::Height);
}

/// One of everything in the kit.
void BuildGallery(Node& screens) {
    AddTopBar(screens, "Collections"_loc);
    Node& list = AddScrollList(screens, "List", Filling({.top = metrics::kTopBarHeight})).Content();
    AddAllIcons(list);

    Node& chips = AddNode(list, "Chips", Sized({0, metrics::kTouchSize}));
    chips.Add<RowLayout>().spacing = Vec2(24);
    AddChip(chips, "March", "March"_loc).SetSelected(true);
    AddChip(chips, "BlockFit", "Block Fit"_loc);
    AddSwitch(chips, "Switch", Sized(metrics::kSwitchSize)).SetOnSilently(true);
    AddSpinner(chips, "Spinner", Sized(Vec2(100)));

    Node& buttons = AddNode(list, "Buttons", Sized({0, 560}));
    AddPrimaryButton(buttons, "Play", "Play"_loc, At(anchor::kTopLeft, {0, 0}, {520, 148}), "play");
    AddAdButton(buttons, "Ad", "Try again"_loc, At(anchor::kLeft, {0, 0}, {520, 148}));
    AddSecondaryButton(buttons, "Send", "Send"_loc, At(anchor::kBottomLeft, {0, 0}, {520, 148}));
    AddPictureFrame(buttons, "Picture", At(anchor::kTopRight, {0, 0}, {520, 360}));
    AddDiamondAmount(buttons, "Diamonds", text_style::kButton, At(anchor::kBottomRight, {0, 0}, {520, 148}))
        .amount.SetText("1250");
    AddProgressBar(list, "Progress", Sized({0, 28})).SetValue(0.6f);
    AddTryAgainState(list, "Offline");
}

void ExpectTextsInsideTheirParents(const Node& root) {
    for (const Text* text : root.FindAllBelow<Text>()) {
        if (!text->IsShown()) continue;
        const Node& parent = *text->GetNode().Parent();
        const Rect rect = text->GetNode().RectIn(parent);
        // A negative inset widens the parent by one unit on each side, so that rounding does not
        // count as overflow.
        const Rect room = parent.LocalRect().Inset(Vec2(-1));
        // An empty rectangle would pass as contained, so text squeezed to nothing is refused
        // first.
        EXPECT_TRUE(!rect.IsEmpty() && room.Contains(rect.Min()) && room.Contains(rect.Max()))
            << text->GetNode().Path();
    }
}

TEST(StyleKit, EverythingDrawsAndFitsOnPhoneAndTabletInAnyScript) {
    const struct {
        const char* locale;
        Vec2i size;
    } cases[] = {{"en_US", {540, 1170}}, {"de_DE", {900, 1200}}, {"ja_JP", {540, 1170}}, {"ar_EG", {540, 1170}}};
    for (const auto& [locale, size] : cases) {
        // Each case gets a new application, so its locale applies from the start and its log holds
        // no errors from the case before.
        Menus menus({.mainMenu = BuildGallery}, {.screenSize = size, .locale = locale});
        menus.app.Shot(std::string("kit_") + locale);

        MenuController::ShowPopup<Popup<0>>();
        ShowToast(Localize("No individual puzzle pieces left on canvas"));
        menus.app->Wait(kSettle);
        // Shot returns early when MOSARIA_SHOTS is not set, so this call makes sure that the popup
        // and the toast are drawn and can log errors in an ordinary run too.
        menus.app->Screenshot();
        menus.app.Shot(std::string("popup_") + locale);

        ExpectTextsInsideTheirParents(Stage::Current().Root());
        EXPECT_EQ(menus.app.Logged().Errors(), std::vector<std::string>()) << locale;
    }
}

TEST(StyleKit, ASwitchedOffButtonFadesAndNeitherGivesNorClicks) {
    TestApp app;
    Button& button = AddPrimaryButton(app.AddCanvas(), "Play", "Play"_loc, Sized(metrics::kButtonSize));
    const Node& face = *button.GetNode().FindChild("Face");
    int clicks = 0;
    button.OnClicked.Subscribe(button, [&] { ++clicks; });

    // Off comes first, so the count must still be 0 after the first press and be 1 after the
    // second.
    for (const bool isOn : {false, true}) {
        button.SetInteractable(isOn);
        app->Press(ScreenCenter(face));
        app->Wait(0.2);
        // Only a button that is on shrinks under the finger, and only then is its face fully
        // opaque. The waits of 0.2 seconds let the press and the release animations finish.
        EXPECT_EQ(face.Scale().x < 1, isOn);
        EXPECT_EQ(face.Get<Group>()->Alpha() == 1, isOn);
        app->Release(ScreenCenter(face));
        app->Wait(0.2);
        EXPECT_EQ(face.Scale(), Vec2(1));
        EXPECT_EQ(clicks, isOn ? 1 : 0);
    }
}

TEST(StyleKit, AnswersSideBySideShareTheSizeOfTheTightestLabel) {
    TestApp app;
    Node& row = AddAnswerRow(app.AddCanvas(), "Answers");
    Text& shorter = LabelOf(AddSecondaryButton(row, "No", std::string("No"), Sized(metrics::kButtonSize)));
    Text& longer = LabelOf(AddPrimaryButton(row, "Yes", std::string("Yes, start all over again"), Sized({0, 0})));
    app->Step();

    EXPECT_EQ(shorter.SizeToFit(), text_style::kButton.size);
    EXPECT_LT(longer.SizeToFit(), text_style::kButton.size * 0.9f);
    // Both labels get the smaller of the two fitting sizes as their limit, so the short answer
    // does not look larger than the long one.
    for (const Text* label : {&shorter, &longer}) EXPECT_EQ(label->SizeLimit(), longer.SizeToFit());

    longer.SetText("Yes");
    app->Step();
    // The limit is worked out again when a text changes: with two short answers it returns to the
    // full button size.
    EXPECT_EQ(shorter.SizeLimit(), text_style::kButton.size);
}

TEST(StyleKit, ACardInAListSoundsWhenTappedAndNotWhenASlowScrollBeginsOnIt) {
    TestApp app;
    BuildMainSceneServices(Stage::Current().Root());
    ScrollView& list = AddScrollList(app.AddCanvas(), "List", Filling());
    Node& card = AddCard(list.Content(), "Card", Sized({0, 1000}));
    MakeTappable(card);
    app->Resize({400, 860});
    app->Step();

    const Vec2 centre = ScreenCenter(card);
    // The pointer goes down on the card and moves just 30 pixels in half a second. That slow start
    // must count as scrolling, so releasing it gives no click sound, while the plain tap below
    // gives exactly one.
    app->Drag(centre, centre + Vec2(0, 30), 0.5);
    app->Wait(1);
    EXPECT_EQ(app->Audio().Count("sounds/click"), 0);
    app.Tap(card);
    EXPECT_EQ(app->Audio().Count("sounds/click"), 1);
}

}  // namespace

}  // namespace mosaria
