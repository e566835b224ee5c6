// A walk through every screen and popup, for tools/scripts/screenshots.sh. As a test it shows that each can be reached
// and left, so it finds its way by node names, which are the same in every language.

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "ads_analytics/ads/house/house_campaign.h"
#include "ads_analytics/ads/house/house_card.h"
#include "ads_analytics/ads/house/house_overlay.h"
#include "app/game.h"
#include "game_screen/game_screen_hooks.h"
#include "game_screen/rewards/get_reward_popup.h"
#include "game_screen/rewards/get_tips_popup.h"
#include "game_screen/rewards/reward_collection_popup.h"
#include "localisation/localization_manager.h"
#include "localisation/localize.h"
#include "menu_pages/home/att_tips_popup.h"
#include "menu_pages/home/home_tree_scroll_view.h"
#include "menu_pages/home/library_panel.h"
#include "menu_pages/journey/journey_popup.h"
#include "platform/io/preferences.h"
#include "platform/ui/text.h"
#include "player/earlier_life.h"
#include "player/player.h"
#include "puzzle_engine/board/puzzle.h"
#include "services/progress/journey_data_manager.h"
#include "ui_framework/menu/menu_controller.h"

namespace mosaria {
namespace {

using namespace std::chrono_literals;

/// Long enough for slides and popups to come to rest, and for celebrations to unfold.
constexpr double kSettle = 0.8;
constexpr double kUnfold = 2.5;
/// For a praise badge to have grown to its full size.
constexpr double kBadgeIn = 0.3;

/// Also reaches the languages that no system locale selects.
void SpeakLanguageOf(std::string_view locale) {
    auto& manager = LocalizationManager::Instance();
    // Any language other than English counts as a choice already made and is left alone, so the
    // search below runs only while the game is still in English.
    if (manager.CurrentLanguage() != LanguageType::English) return;
    // Only the part before the underscore is compared, so "pt_BR" looks for "pt". Without an
    // underscore, find returns npos and substr keeps the whole string. If no code matches, the
    // loop ends and the language stays English.
    for (const LanguageType language : manager.SupportedLanguages())
        if (LanguageUtility::GetLanguageCode(language) == locale.substr(0, locale.find('_')))
            return manager.ChangeLanguage(language);
}

/// On the device that the environment describes, after `completed` puzzles. Each step checks that drawing only what
/// changed gives the frame that drawing all of it would.
PlayerOptions Tourist(int completed = 0) {
    PlayerOptions options;
    options.device.checksDrawing = true;
    // A text such as "540x1170" fills x and y. sscanf writes only the numbers it could read, so a
    // malformed text leaves the default size in place.
    if (const char* size = std::getenv("MOSARIA_TOUR_SIZE"))
        std::sscanf(size, "%dx%d", &options.device.screenSize.x, &options.device.screenSize.y);
    // Must come before the lambda below, which copies the locale at the moment it is created.
    // Changing options.device.locale afterwards would not change the language that gets chosen.
    if (const char* locale = std::getenv("MOSARIA_TOUR_LOCALE")) options.device.locale = locale;
    options.beforeStart = [completed, locale = options.device.locale] {
        SpeakLanguageOf(locale);
        // With 0 completed puzzles the first-run lessons stay switched on. A stored count is left
        // alone, so running this again over the same preferences does not reset progress made
        // since.
        if (completed == 0 || Prefs().Has("jigsaw_complete_num")) return;
        Prefs().SetInt("jigsaw_complete_num", completed);
        FinishFirstRunLessons();
    };
    return options;
}

/// A player who photographs what they come to, as "<chapter>_<number>_<name>".
class Tour : public ::testing::Test {
protected:
    // The other helpers dereference player_, so a test has to call this before using them. A
    // second call would destroy the first player and invalidate references to it.
    Player& Start(PlayerOptions options) { return player_.emplace(std::move(options)); }

    // Waits first and photographs afterwards, then hands back the player so that the next action
    // can be chained. The counter goes up before it is used, so the first shot of Menus is
    // "Menus_01_library", and a name used twice still gives two different files.
    Player& Look(std::string_view name, double after = kSettle) {
        const char* chapter = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return player_->Wait(after).Shot(fmt::format("{}_{:02}_{}", chapter, ++shots_, name));
    }

    // The tap comes first and Look does the waiting, so `after` is the time that the tapped screen
    // gets to come to rest.
    Player& Visit(std::string_view pathEnd, std::string_view name, double after = kSettle) {
        player_->TapNode(pathEnd);
        return Look(name, after);
    }

    // Waits for the node itself instead of a fixed time, for things whose moment of arrival the
    // test can't tell beforehand. The path doubles as the label of the wait.
    Player& Await(std::string_view pathEnd) {
        return player_->WaitUntil(
            pathEnd, [&] { return player_->Find(pathEnd).has_value(); }, 40);
    }

    /// The first piece that waits in the tray.
    Vec2i TrayPiece() {
        // "First" follows the order of PuzzlePieces(), which need not be the order in which the
        // tray shows them. The piece is named by its own cell, which is what the methods of Hands
        // take.
        const Hands hands = player_->UseHands();
        for (const PuzzlePiece* piece : hands.Board().PuzzlePieces())
            if (piece->State() == PuzzlePieceState::Tray) return piece->Cell();
        throw std::runtime_error("The tray is empty");
    }

    /// Places pieces one at a time, by `next` or else by nearness, and photographs the badge that one of them earns.
    void PlaceUntilPraised(TextKey words, const std::function<std::optional<Vec2i>()>& next = {}) {
        // The same node carries whatever praise is due, so its presence is not enough and the
        // words are compared too. They are localized first, because the badge shows them in the
        // language of the tour.
        const auto isShown = [&] {
            const auto badge = player_->Find("Badge/Words");
            return badge && badge->node->Get<Text>()->GetText() == Localize(words);
        };
        // The badge is checked before a piece is placed, so if the right one is already showing,
        // nothing more is placed.
        while (!isShown()) {
            const std::optional<Vec2i> cell = next ? next() : std::nullopt;
            // An empty answer from `next` means that its pieces have run out. Throwing here fails
            // the test; otherwise the loop would go on to place pieces by nearness.
            if (next && !cell) throw std::runtime_error(fmt::format("No \"{}\" came", words.english));
            if (cell)
                player_->UseHands().PlacePiece(*cell);
            else
                player_->Place(1);
        }
        // The file name is built from the letters of the English words, so "Great!" gives
        // "praise_great" in every language. The cast to unsigned char is needed because
        // std::isalpha is undefined for negative values.
        std::string name = "praise_";
        for (const char c : words.english)
            if (std::isalpha(static_cast<unsigned char>(c))) name += static_cast<char>(std::tolower(c));
        Look(name, kBadgeIn);
    }

    /// The whole border, which earns "Great!" on the way and "Good!" at its end.
    void PlaceBorderAndLookAtPraise() {
        const Puzzle& board = player_->UseHands().Board();
        // Skips pieces that are already on the board, so it can be asked again after each placing
        // and returns nothing once the border is complete.
        const auto nextBorderPiece = [&]() -> std::optional<Vec2i> {
            for (const PuzzlePiece* piece : board.PuzzlePieces())
                if (piece->IsCorner() && piece->State() != PuzzlePieceState::Board) return piece->Cell();
            return std::nullopt;
        };
        PlaceUntilPraised("Great!"_loc, nextBorderPiece);
        // Carries on with the border pieces that the first call left over. The order of the two
        // calls matters, since "Good!" comes only with the last of them.
        PlaceUntilPraised("Good!"_loc, nextBorderPiece);
    }

    void ScrollDown() {
        // The options are built only to read the screen size, including any override from the
        // environment. As the drag is given in fractions, it fits every size: on a screen 1000
        // high it runs from 250 to 800.
        const Vec2 size(Tourist().device.screenSize);
        player_->Host().Drag(size * Vec2(0.5f, 0.25f), size * Vec2(0.5f, 0.8f), 0.3);
    }

private:
    // Empty until Start, because each test first settles the options that the player is built
    // from.
    std::optional<Player> player_;
    // GoogleTest creates a new fixture object for each test, so the numbering starts again at 01
    // in every chapter.
    int shots_ = 0;
};

// Runs the app directly instead of through a Player, so Look is not available and the shots carry
// their full names and numbers.
TEST_F(Tour, Arrival) {
    PlayerOptions options = Tourist();
    // The device has to know its app before TestApp is built from it.
    options.device.app = options.launch.App();
    TestApp app(options.device);
    // There is no Player here to run this hook, so the test calls it itself, before the game
    // starts and reads its language.
    options.beforeStart();
    StartGame(options.launch);
    const auto findDecline = [] {
        for (const VisibleNode& visible : VisibleNodes())
            if (visible.node->Name() == "Decline") return visible.node;
        // The cast gives both returns the same pointer type, which a lambda without a declared
        // return type requires. Null means "not there", so the lambda serves as wait condition,
        // lookup and final check alike.
        return static_cast<Node*>(nullptr);
    };
    // ASSERT instead of EXPECT, because the result of findDecline is dereferenced below and would
    // be null if the button had not come.
    ASSERT_TRUE(app->WaitUntil(findDecline));
    app->Wait(kSettle);
    app.Shot("Arrival_01_consent");
    app.Tap(*findDecline());
    app->Wait(kSettle);
    EXPECT_FALSE(findDecline());
    app.Shot("Arrival_02_splash");
}

TEST_F(Tour, Menus) {
    // One completed puzzle also marks the first-run lessons as finished, so they don't stand in
    // the way of the menus.
    Player& player = Start(Tourist(1));
    Look("library");
    Visit("Expand", "categories").TapNode("CloseButton");
    LibraryPanel::Find()->libraryTreeScrollView->MoveToTop();
    // The waits add up, so the three shots are taken about 1, 6 and 11 seconds after the list was
    // moved to its top and can show different pages of the carousel.
    for (const double wait : {1.0, 5.0, 5.0}) Look("carousel", wait);
    Visit("DailyTasks", "daily_tasks").TapNode("CloseButton");

    Visit("DailyToggle", "daily", kUnfold);
    ScrollDown();
    Look("daily_months");
    Visit("JourneyToggle", "journey_locked");
    Visit("CollectionsToggle", "collections", kUnfold);
    // Found by its text, which goes through Localize so that the tap works in any language.
    Visit("ItemPrefab/Card", "collection", kUnfold).TapText(Localize("Unlock"));
    Look("too_few_diamonds").Wait(kUnfold).GoBack();

    Visit("MyPuzzlesToggle", "nothing_in_progress");
    Visit("Lists/Completed", "nothing_completed");
    Visit("Lists/Collections", "no_collections");
    Visit("Postcards", "no_postcards").GoBack();
    Visit("Settings", "settings").GoBack().TapNode("LibraryToggle");

    // These would take days of play, or another kind of device.
    GameScreenHooks::Current().OnRatingPromptDue.Raise();
    Visit("Star4", "rating").TapNode("CloseButton");
    MenuController::ShowPopup<GetTipsPopup>(std::make_shared<GetTipsOverlayOpenData>());
    Look("free_hint", kUnfold).TapNode("Close");
    MenuController::ShowPopup<RewardCollectionPopup>();
    Look("free_collection", kUnfold).TapNode("Offer/Get").Wait(kSettle);
    MenuController::ShowPopup<ATTTipsPopup>();
    Look("tracking").TapNode("Continue");
    // A day has to pass before the daily reward is offered.
    player.RestartAfter(24h);
    Look("daily_reward", kUnfold).TakeReward();
}

TEST_F(Tour, Offline) {
    PlayerOptions options = Tourist(1);
    // Points at a loopback port where normally nothing listens, so requests for content fail
    // instead of reaching a server.
    options.launch.contentUrl = "http://127.0.0.1:1";
    // The restart a day later brings up the daily reward, which must be taken before the library
    // can be photographed.
    Start(options).RestartAfter(24h).TakeReward();
    Look("library", kUnfold);
    Visit("DailyToggle", "daily", kUnfold);
    Visit("CollectionsToggle", "collections", kUnfold);
}

TEST_F(Tour, Puzzle) {
    // Nothing completed, so the first-run lessons are on; the hand awaited next belongs to them.
    Player& player = Start(Tourist());
    Await("Finger/Hand");
    Look("first_picture").OpenPicture(0);
    Look("chooser").Play(Pieces(36));
    Look("first_piece", 1.5).Place(2);
    Look("edge_tip");
    // Putting waiting pieces back three times brings on the next tip. They end in the tray again,
    // so no progress is made by it.
    for (int drop = 0; drop < 3; ++drop) player.UseHands().ReturnToTray(TrayPiece());
    Look("clear_tip").JoinTwoLoosePieces();
    PlaceBorderAndLookAtPraise();
    Look("picture_tip", 5.5);
    // The same button opens and closes the picture.
    Visit("ToolBar/Picture", "picture").TapNode("ToolBar/Picture");
    Visit("OpenSelectViewBtn", "piece_selection").TapNode("Sheet/Close");
    Look("board").GoBack().TapNode("MyPuzzlesToggle");
    Look("in_progress").OpenPicture(0);
    // A game of 36 is in progress, so asking for 64 brings up the question whether to start over.
    // Closing it keeps the saved game, and choosing 36 then continues it.
    Look("continue").Choose(Pieces(64)).TapNode("BottomGroup/Play");
    Look("start_over").TapNode("Buttons/Close").Choose(Pieces(36)).TapNode("BottomGroup/Play").WaitForBoard();

    PlaceUntilPraised("Excellent!"_loc);
    player.Solve().WaitFor<GetRewardPopup>();
    Look("reward", kUnfold).TapNode("Get");
    Look("diamonds_fly");
    Await("LuckyDouble/Medal");
    Look("lucky_double", kUnfold).TapNode("Close");
    Look("finished");
    GameScreenHooks::Current().OnDailyTaskSettlementDue.Raise(
        {{.taskName = "Assemble 100 Pieces", .toValue = 36, .targetValue = 100}});
    Look("task_progress").Wait(kUnfold).LeaveEndPanel();
    Visit("Lists/Completed", "completed").OpenPicture(0);
    Look("play_again").GoBack().TapNode("LibraryToggle").Wait(kSettle).OpenPicture(1).Play(Pieces(225));
    // The third game points out the themes, which nobody has tried yet.
    Look("themes_tip").TapNode("ToolBar/Themes");
    Visit("Themes/8", "themes").TapNode("Themes/4").TapNode("CloseCell/Close").Place(3);
    Look("two_rows");
    // In close and moved about, which draws the whole board anew at every step, and out again.
    player.UseHands().Zoom(2.5f);
    const Vec2 size(Tourist().device.screenSize);
    player.Host().Drag(size * Vec2(0.6f, 0.55f), size * Vec2(0.4f, 0.45f), 0.4);
    player.UseHands().Zoom(0.4f);
    // The board is left with only some of its pieces placed, so that there is progress to show
    // after the restart.
    player.GoBack().Restart();
    Look("last_progress", 1.5);
}

TEST_F(Tour, Journey) {
    // Exactly the number of puzzles that unlocks the journey, so its announcement appears without
    // being asked for.
    Player& player = Start(Tourist(JourneyDataManager::kPuzzlesToUnlock));
    player.WaitFor<JourneyPopup>();
    Look("announcement", kUnfold);
    Visit("Card/Play", "map", kUnfold);
    // A short wait, to catch the loader while it is still on screen.
    Visit("Map/SafeArea/Play", "loader", 0.5).WaitForBoard();
    Look("final_touch").Solve().WaitFor<GetRewardPopup>();
    player.TakeReward();
    Look("level_finished").TapNode("NextLevel").WaitForBoard();
    Look("piece_hunter").Solve().TakeReward().TapNode("CloseButton").TapNode("NextLevel").WaitForBoard();
    // Waits for the popup without taking the reward, which would close it before the postcard is
    // photographed.
    Look("block_fit").Solve().WaitFor<GetRewardPopup>();
    Look("postcard_won", kUnfold).TapNode("Get").Wait(kUnfold).TakeReward().LeaveEndPanel();
    Look("map_later", kUnfold);
    Visit("TitleBar/Postcards", "postcards");
    Visit("Postcard/Card", "postcard").TapNode("Detail/Close").GoBack();
}

TEST_F(Tour, JourneyEnd) {
    PlayerOptions options = Tourist(JourneyDataManager::kPuzzlesToUnlock);
    // The old hook is copied into `earlier` before the new one is assigned, so the call below
    // reaches the old one and not itself. It still has to run, since it sets the language and the
    // completed count.
    options.beforeStart = [earlier = options.beforeStart] {
        earlier();
        constexpr int kHostJourney = 1, kShownEnough = 3;
        // With the announcement recorded as seen, no popup covers the journey button that is
        // tapped first.
        SeeJourneyAnnouncement(kHostJourney, kShownEnough);
        JourneyDataManager::Instance().SaveJourneySave(
            {.journeyCurrentLevel = JourneyDataManager::MaxLevel, .journeyId = kHostJourney});
    };
    Player& player = Start(options);
    player.TapNode("JourneyToggle");
    Await("Map/SafeArea/Play");
    Look("last_map", kUnfold).TapNode("Map/SafeArea/Play").WaitForBoard().Solve().WaitFor<GetRewardPopup>();
    Look("gold_postcard_won", kUnfold).TapNode("Get").Wait(kUnfold).TakeReward();
    Look("last_level");
    // After the last level there is nothing to go on to, unlike in the Journey test, where this
    // button leads to the next level.
    EXPECT_FALSE(player.Find("NextLevel"));
    player.LeaveEndPanel();
    Look("journey_complete", kUnfold);
}

TEST_F(Tour, Ads) {
    PlayerOptions options = Tourist(1);
    options.acceptsAds = true;
    Player& player = Start(options).Wait(20);
    Visit("Gems", "free_diamonds");
    Visit("WatchAd", "rewarded");
    Look("reward_earned", 3.5).TapNode("Close");
    player.Wait(kUnfold);
    // The popup may or may not have come up by now, so the reward is taken only if its button is
    // there.
    if (player.Find("Get")) player.TakeReward();

    // With no hints left, the tool bar offers one for watching an ad, which is what the Await
    // below looks for.
    Prefs().SetInt("tipCount", 0);
    player.Wait(kUnfold).OpenPicture(0).Play(Pieces(64)).Place(1);
    Await("ToolBar/HintOffer");
    Look("banner_and_hint_offer");

    constexpr int kCampaigns = 3;
    for (int turn = 0; turn < kCampaigns; ++turn) {
        // `turn` is captured by value, so the builder does not depend on the loop variable. Each
        // overlay is closed before the next one opens, since all of them are named "Card".
        AddOverlay("Card", [turn](Node& root) { BuildHouseCard(root, CampaignOfTurn(turn), /*isRewarded=*/false); });
        Look("interstitial").TapNode("Close");
    }
}

TEST_F(Tour, Stock) {
    PlayerOptions options = Tourist();
    options.launch.frontEnd = FrontEnd::Stock;
    Start(options);
    // Tapped twice: the first time it starts a new game of 36 pieces, the second time it finds the
    // game left unfinished and asks whether to load it.
    constexpr std::string_view kOption = "marigold/Card/Options/36/Option";
    Visit("SettingsToggle", "settings");
    Visit("Rotation/Info", "explanation").TapText(Localize("Close"));
    Visit("CategoriesToggle", "categories", kUnfold).TapText(Localize("For You"));
    Look("category", kUnfold).TapNode(kOption).Place(12).JoinTwoLoosePieces();
    Look("board").GoBack().GoBack();
    Visit("HomeToggle", "home", kUnfold).TapNode("CategoriesToggle").TapText(Localize("For You"));
    Visit(kOption, "load_game").TapNode("Answers/Accept").Solve();
    Await("Next");
    Look("finished", kUnfold);
}

}  // namespace
}  // namespace mosaria
