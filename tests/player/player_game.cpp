// The player's steps on the road of one puzzle.

#include <stdexcept>

#include "game_screen/chooser/piece_count_wheel.h"
#include "game_screen/chooser/puzzle_choose_diffcult_panel.h"
#include "game_screen/game_panel.h"
#include "menu_pages/home/picture_cells.h"
#include "platform/ui/button.h"
#include "player/player.h"
#include "services/save/save_app_service.h"

namespace mosaria {
namespace {

/// For the wheel to glide, or a canvas to slide.
constexpr double kMoveSeconds = 0.5;

/// Row by row from the top.
std::vector<VisibleNode> PicturesWithinReach() {
    std::vector<VisibleNode> cells = VisibleNodes();
    // Drops nodes that are no picture cells, cells that have no picture assigned and cells out of
    // reach.
    std::erase_if(cells, [](const VisibleNode& visible) {
        const auto* cell = visible.node->Get<BasePictureItemViewComponent>();
        return !cell || !cell->ItemData() || !visible.IsReachable();
    });
    // Heights grow upwards, so the negated top puts higher rows first. Rounding keeps tiny
    // differences from splitting a row: tops of 800.2 and 799.8 both count as 800, and the left
    // edge decides.
    std::ranges::sort(
        cells, {}, [](const VisibleNode& cell) { return std::pair(-std::lround(cell.rect.Top()), cell.rect.Left()); });
    return cells;
}

}  // namespace

Player& Player::OpenPicture(int index) {
    // `index` counts from zero, so more than `index` pictures have to be in reach.
    WaitUntil(fmt::format("picture {}", index), [index] { return std::ssize(PicturesWithinReach()) > index; });
    Tap(*PicturesWithinReach()[index].node);
    WaitFor<PuzzleChooseDiffcultPanel>();
    return Wait(kMoveSeconds);
}

Player& Player::Choose(Pieces pieces) {
    const int wanted = IndexOfPieceCount(pieces.count).value();
    const auto& wheel = WaitFor<PieceCountWheel>();
    Wait(kMoveSeconds);
    // Goes one item at a time, because a neighbour of the chosen item is tapped each time: from 1
    // to 4 it taps 2, 3 and 4, with a pause for the wheel after each. `index` is counted here and
    // not read back, so the wheel itself is checked after the loop.
    for (int index = wheel.Index(); index != wanted; Wait(kMoveSeconds)) {
        index += index < wanted ? 1 : -1;
        Tap(wheel.items.at(index)->GetNode());
    }
    if (wheel.Index() != wanted) throw std::runtime_error(fmt::format("The wheel did not stop at {}", pieces.count));
    return *this;
}

Player& Player::Play(Pieces pieces) {
    return Choose(pieces).TapNode("BottomGroup/Play").WaitForBoard();
}

Player& Player::Continue() {
    return TapText("Continue").WaitForBoard();
}

Player& Player::WaitForBoard() {
    return WaitUntil("the board", [this] {
        // The panel alone is not enough: a finished puzzle or a chooser that is still open would
        // let the next step begin too early.
        const GamePanel* game = Find<GamePanel>();
        return game && game->IsPlaying() && !game->IsProgressComplete() && !Find<PuzzleChooseDiffcultPanel>();
    });
}

Player& Player::Place(int count) {
    UseHands().Place(count);
    return *this;
}

Player& Player::JoinTwoLoosePieces() {
    UseHands().JoinTwoLoosePieces();
    return *this;
}

Player& Player::Solve() {
    UseHands().Solve();
    return *this;
}

std::vector<PieceStanding> Player::Board() {
    return Standings(UseHands().Board());
}

Player& Player::GoBack() {
    // Takes the front-most "Back", so a screen lying over another is the one that is left.
    return TapNode("Back").Wait(kMoveSeconds);
}

Player& Player::TakeReward() {
    TapNode("Get");
    // Without this wait the next one would succeed at once, before the popup has appeared.
    WaitUntil("the diamonds to fly", [this] { return Find("RewardAnimPopup").has_value(); });
    return WaitUntil("the diamonds to land", [this] { return !Find("RewardAnimPopup"); });
}

Player& Player::CloseLuckyDouble() {
    return TapText("Got it");
}

Player& Player::LeaveEndPanel() {
    return TapNode("More").Wait(kMoveSeconds);
}

int Player::Diamonds() const {
    // Read from the save, not from the number on screen, which may still be counting up.
    return SaveAppService::GetDiamand();
}

}  // namespace mosaria
